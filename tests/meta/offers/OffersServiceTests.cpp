/*
 * Checks when the offers service asks for an offer and which one it picks. The timing tests set up
 * the offers before the launch, step game time and mostly raise level changes by hand, then read
 * the requests collected in a list. An accepted level change stamps the decision time at once, and
 * the request follows after a delay. The remaining tests call the picker or read the remote
 * settings directly.
 */
#include "meta/offers/OffersService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/boot/ILevelsManager.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "platform/engine/Time.h"
#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;
using engine::Debug;
using engine::LogType;

struct OffersServiceTest : MetaFixture {
  std::vector<std::string> shown;
  engine::Subscription request;

  void SetUp() override {
    MetaFixture::SetUp();
    // Half-second frames keep waits of hundreds of seconds short, and put game time on half
    // seconds.
    world.dt = 0.5;
    request = OffersService::ShowOfferRequest.Subscribe([this](OfferType t) {
      // Records the offer's number and the time cut to whole seconds, so "3 @63" is LegendaryPack
      // at 63 s or 63.5 s.
      shown.push_back(std::to_string(static_cast<int>(t)) + " @" + std::to_string(static_cast<int>(engine::Time::time())));
    });
  }
  // Must be called before Boot, which starts the services with this configuration.
  void Available(std::vector<OfferType> offers) {
    configure = [offers](Launch& l) { l.offers->remoteData.availableOffers = offers; };
  }
  /// Steps game time to `seconds` since start.
  void RunTo(double seconds) {
    world.RunUntil([&] { return engine::Time::timeAsDouble() >= seconds - 1e-9; });
  }
  static void LevelChanged(int level) { Core::Level::ILevelsManager::OnLevelChanged(level); }
};

TEST_F(OffersServiceTest, OffersComeFromTheirLevelAfterTheFirstWaitAndThenAtMostEveryInterval) {
  Available({OfferType::LegendaryPack});
  Boot();
  RunTo(10);
  LevelChanged(7);
  RunTo(30);
  LevelChanged(8);  // too early: nothing, and the timing does not move
  RunTo(59);
  EXPECT_EQ(Offers().lastOfferTime, 0.0f);
  RunTo(61);
  LevelChanged(9);
  // The stamp is the time of the decision, 61, and not of the request at 63. The later waits are
  // measured from it.
  EXPECT_EQ(Offers().lastOfferTime, 61.0f);
  RunTo(62.5);
  EXPECT_TRUE(shown.empty());
  RunTo(63.5);
  EXPECT_EQ(shown, std::vector<std::string>{"3 @63"});
  RunTo(161);
  LevelChanged(10);  // 100 s after the decision: nothing
  RunTo(311);
  LevelChanged(11);  // 250 s after: the next one, 1 s later
  RunTo(313);
  EXPECT_EQ(shown, (std::vector<std::string>{"3 @63", "3 @312"}));
  // The levels manager's event is the one the service listens to.
  EXPECT_EQ(&GameLevelsManager::OnLevelChanged, &Core::Level::ILevelsManager::OnLevelChanged);
}

TEST_F(OffersServiceTest, OffersThatAreNoLongerForSaleDropOut) {
  Available({OfferType::NoAds, OfferType::LegendaryPack, OfferType::DestroyAds});
  Boot();
  std::map<OfferType, int> picks;
  HalvoraSpace::HalvoraManager::noAds = true;
  for (int i = 0; i < 40; ++i) ++picks[Offers().GetAvailableOffer()];
  // Uses count because indexing the map would insert the missing key.
  EXPECT_EQ(picks.count(OfferType::NoAds), 0u);
  EXPECT_GT(picks[OfferType::DestroyAds], 0);
  Saved().autoRvEnabled.SetValue(true);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Offers().GetAvailableOffer(), OfferType::LegendaryPack);
  HalvoraSpace::HalvoraManager::noAds = false;
  // Scripted indexes into the offers still for sale. DestroyAds stays out, so 0 is NoAds and 1 is
  // LegendaryPack.
  engine::Random::ScriptInts({0, 1});
  EXPECT_EQ(Offers().GetAvailableOffer(), OfferType::NoAds);
  EXPECT_EQ(Offers().GetAvailableOffer(), OfferType::LegendaryPack);
}

// The level change uses up the first offer and stamps the time even though there is nothing to
// request.
TEST_F(OffersServiceTest, NothingLeftToOfferShowsNothingButTheDecisionCounts) {
  Available({OfferType::NoAds});
  Boot();
  HalvoraSpace::HalvoraManager::noAds = true;
  RunTo(61);
  LevelChanged(8);
  RunTo(70);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Offers().lastOfferTime, 61.0f);
  EXPECT_FALSE(Offers().isFirstOffer);
}

TEST_F(OffersServiceTest, ShowAfterStartTriesTheSavedLevelAndADisabledServiceNeverOffers) {
  configure = [](Launch& l) {
    l.offers->remoteData = {};
    l.offers->remoteData.availableOffers = {OfferType::LegendaryPack};
    l.offers->remoteData.showAfterStart = true;
    l.offers->remoteData.timeToFirstOfferInSeconds = 0;
    l.offers->remoteData.delayToShowFirstOffer = 0.5f;
  };
  RunTo(1);
  Boot(8);
  RunTo(2);
  // No level change was raised: the saved level 8 is enough, and 1 s plus the 0.5 s delay is cut
  // to 1.
  EXPECT_EQ(shown, std::vector<std::string>{"3 @1"});

  HalvoraSpace::HalvoraManager::remoteConfig.OffersData = R"({"isEnabled":false})";
  Relaunch();
  shown.clear();
  // Long enough, with a high enough level, that only the switch can hold the offer back.
  RunTo(1000);
  LevelChanged(20);
  RunTo(1010);
  EXPECT_TRUE(shown.empty());
}

TEST_F(OffersServiceTest, ABadRemoteOffersRecordIsRefused) {
  HalvoraSpace::HalvoraManager::remoteConfig.OffersData = R"({"delayToShowOffer":-1,"startFromLevel":2})";
  Boot();
  EXPECT_TRUE(Debug::Contains(LogType::Error, "[REMOTECONFIG] OffersData: delayToShowOffer is negative"));
  // The record is refused whole: its valid startFromLevel of 2 is not taken either, and 8 stays.
  EXPECT_EQ(OffersService::Remote().startFromLevel, 8);
  HalvoraSpace::HalvoraManager::remoteConfig.OffersData = R"({"availableOffers":[3,7,1],"startFromLevel":2})";
  Relaunch();
  // An unknown offer costs only itself: 7 is dropped with an error, while 3, 1 and the start level
  // are kept.
  EXPECT_EQ(OffersService::Remote().availableOffers, (std::vector<OfferType>{OfferType::LegendaryPack, OfferType::NoAds}));
  EXPECT_EQ(OffersService::Remote().startFromLevel, 2);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "[REMOTECONFIG] OffersData: availableOffers names offers that do not exist"));
}

}  // namespace
