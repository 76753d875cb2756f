// The level-end screen on the shipped template and rewards: the revive step (a countdown of real
// seconds, decline, revive for an ad), the rewards step (amounts in single precision, items added
// once, currencies credited once on close) and the tap-time bar with its ad multiplier.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/boot/ILevelsManager.h"
#include "core/services/Service.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/rewards/AllLevelsRewardsData.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "screens/levelend/LevelCompleteUIProvider.h"
#include "screens/warnings/NoRvAvailableWarningUIProvider.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using namespace Core::UI::Level;
using Core::InventorySystem::Inventory::InventoryService;
using Infrastructure::Services::Service;

// Paths are relative to the screen's own object and are resolved by Find.
constexpr const char* ReviveButton = "Content/ReviveBar/Content/ReviveButton";
constexpr const char* DeclineButton = "Content/ReviveBar/Content/DeclineButton";
constexpr const char* TapTimeButton = "Content/TapTimeBar/Content/TapTimeButton";
constexpr const char* CloseButton = "Content/CloseButton";

// Fixture that shows the level-end screen through its provider and records, in the order they are
// raised, the complete, fail and revive signals. Item and currency checks compare the real
// inventory and currency services, so a reward paid twice shows up as a wrong total.
class LevelEndScreen : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // A fixed seed makes the item rolls the same in each run.
    engine::Random::InitState(3);
  }

  /// Boots at the saved `level` with the rewards text `remote` of the remote configuration.
  void Start(int level, const std::string& remote = "") {
    // Set before the services boot and the rewards asset is created, so the text is in place
    // whichever of them reads it.
    HalvoraSpace::HalvoraManager::remoteConfig.LevelsRewardsData = remote;
    Boot(level);
    rewards = Asset<AllLevelsRewardsData>("data/services/AllLevelsRewardsData");
    rewards->OnServiceCreated();
    Asset<Core::UI::Providers::NoRvAvailableWarningUIProvider>("data/ui/NoRvAvailableWarningUIProvider")->ManualAwake();
    provider = Asset<LevelCompleteUIProvider>("data/ui/LevelCompleteUIProvider");
    provider->ManualAwake();
    subs += ILevelCompleteUIProvider::LevelCompleteRequest.Subscribe([this] { requests.push_back("complete"); });
    subs += ILevelCompleteUIProvider::LevelFailRequest.Subscribe([this] { requests.push_back("fail"); });
    // A revive is recorded from the change of level state, not from the request, so "revive" in
    // the list proves that the request was carried through.
    subs += Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe([this](LevelState s) {
      if (s == LevelState::Revive) requests.push_back("revive");
    });
    // Taken after booting, so that ItemsAdded counts only what the test itself brings in.
    items = InventoryService::GetAllItems().size();
  }

  static LevelCompleteScreen* Screen() { return LevelCompleteUIProvider::Screen(); }
  // Gives null when no screen is up; Press then returns "no object", which is how a test sees that
  // a button went away with its screen.
  static engine::GameObject* Find(const std::string& path) {
    LevelCompleteScreen* s = Screen();
    return s != nullptr ? s->gameObject()->FindChild(path) : nullptr;
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go != nullptr && go->activeInHierarchy();
  }
  static std::string Press(const std::string& path) { return Click(Find(path)); }
  // Needs a screen that is up, as nothing is checked for null. The text can still be read while
  // the revive bar is hidden, which the decline test relies on.
  static std::string TimerText() { return Find("Content/ReviveBar/Content/TimerText")->GetComponent<engine::Text>()->text; }
  /// The texts of the currency views shown by the rewards bar.
  static std::vector<std::string> AmountTexts() {
    std::vector<std::string> texts;
    engine::GameObject* layout = Find("Content/RewardsBar/Content/Layout");
    for (size_t i = 0; layout != nullptr && i < layout->transform()->childCount(); ++i) {
      engine::GameObject* child = layout->transform()->GetChild(i)->gameObject();
      // A rebuild of the rewards can leave destroyed views in the layout until the frame ends;
      // counting them would show old amounts beside new ones.
      if (child->IsDestroyed()) continue;
      if (auto* view = child->GetComponent<::ResourceView>()) texts.push_back(view->infoText->text);
    }
    return texts;
  }
  static float Soft() { return Service::Get<ResourcesData>().GetValue(ConsumableType::SoftCurrency); }
  // Sums the recorded income for one place, so that a credit can be checked in the analytics
  // record as well as in the balance.
  static float Tallied(const std::string& place) {
    float sum = 0;
    for (const auto& t : Service::Get<ResourcesData>().saveData.consumablesAnalyticsData)
      if (t.place == place && t.operation == ConsumablesOperation::Income) sum += t.consumable.value;
    return sum;
  }
  size_t ItemsAdded() const { return InventoryService::GetAllItems().size() - items; }

  AllLevelsRewardsData* rewards = nullptr;
  LevelCompleteUIProvider* provider = nullptr;
  std::vector<std::string> requests;
  engine::SubscriptionSet subs;
  size_t items = 0;
};

TEST_F(LevelEndScreen, AWinGoesStraightToTheRewardsAndCloseCreditsOnce) {
  Start(12);
  // The low share of 0.2 must not reduce a win: the multiplier stays 1 and the full 390 is shown.
  LevelCompleteUIProvider::ShowLevelCompleteScreen(0.2f);
  LevelCompleteUIProvider::ShowLevelCompleteScreen(0.2f);  // a second request is ignored
  RunFor(0.5);  // the show animation
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(LayerChildren(provider->generalOrder), std::vector<std::string>{"LevelCompleteScreen"});
  EXPECT_TRUE(Screen()->IsRewardsStep());
  EXPECT_FLOAT_EQ(Screen()->LevelRewardMultiplier(), 1.0f);
  EXPECT_FALSE(Shown("Content/ReviveBar/Content"));
  EXPECT_TRUE(Shown(CloseButton));
  EXPECT_TRUE(Screen()->tapTimeBar->IsMoving());
  EXPECT_EQ(AmountTexts(), std::vector<std::string>{"x390"});
  EXPECT_EQ(ItemsAdded(), 2u) << "a won level rolls two items, added when the rewards show";
  EXPECT_EQ(Soft(), 0.0f) << "nothing is credited before close";

  const size_t taps = Taps();
  EXPECT_EQ(Press(CloseButton), "");
  EXPECT_EQ(Screen(), nullptr) << "the screen is forgotten at close";
  EXPECT_EQ(requests, std::vector<std::string>{"complete"});
  EXPECT_EQ(Soft(), 390.0f);
  EXPECT_EQ(Tallied(RewardsBar::IncomePlace), 390.0f);
  EXPECT_EQ(Taps(), taps + 1);
  // The provider forgets the screen at once, but its object leaves the layer only with the next
  // frame.
  world.Step();
  EXPECT_TRUE(LayerChildren(provider->generalOrder).empty());
  EXPECT_EQ(ItemsAdded(), 2u);
}

TEST_F(LevelEndScreen, TheReviveCountdownCountsRealSecondsWhateverTheTimeScale) {
  Start(12);
  // At half speed nine real seconds are 4.5 seconds of game time, so a countdown on game time
  // would still be running when this one has to end.
  engine::Time::setTimeScale(0.5f);
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  LevelCompleteUIProvider::ShowLevelFailedScreen(0.9f);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_FALSE(Screen()->IsRewardsStep());
  EXPECT_FALSE(Shown(CloseButton));
  EXPECT_FALSE(Shown("Content/TapTimeBar/Content"));
  EXPECT_TRUE(Shown(ReviveButton));
  EXPECT_EQ(ItemsAdded(), 0u);

  std::vector<std::string> texts{TimerText()};
  double opened = -1;
  // Runs on past the expected nine seconds, so that a countdown firing again after the rewards
  // opened would add items a second time and fail the count below.
  while (engine::Time::realtimeSinceStartupAsDouble() - start < 12) {
    world.Step();
    if (Screen()->IsRewardsStep()) {
      if (opened < 0) opened = engine::Time::realtimeSinceStartupAsDouble() - start;
      continue;
    }
    // Only changes are recorded, so each second appears once however many frames it lasts. The
    // list starts with the text shown at opening and ends at "1"; "0" is never shown.
    if (TimerText() != texts.back()) texts.push_back(TimerText());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  // The tolerance is one and a half frames, 0.025 s, since the countdown can end only on a frame.
  EXPECT_NEAR(opened, 9.0, 1.5 / 60.0) << "after nine real seconds (4.5 s of game time)";
  EXPECT_FALSE(Screen()->reviveBar->IsActive());
  EXPECT_TRUE(Shown(CloseButton));
  EXPECT_FALSE(Shown(ReviveButton));
  // A loss pays the fail multiplier whatever share was killed: 390 x 0.3f lies just above 117.
  EXPECT_EQ(AmountTexts(), std::vector<std::string>{"x118"});
  EXPECT_EQ(ItemsAdded(), 1u);
  EXPECT_EQ(Press(CloseButton), "");
  EXPECT_EQ(requests, std::vector<std::string>{"fail"});
  // In single precision 390 x 0.3f comes to about 117.000008 and is rounded up to 118; worked out
  // in double precision the product would be exactly 117. The credit must match the amount shown.
  EXPECT_EQ(Soft(), 118.0f);
  EXPECT_EQ(Tallied(RewardsBar::IncomePlace), 118.0f);
}

TEST_F(LevelEndScreen, DecliningOpensTheRewardsAtOnceAndStopsTheCountdown) {
  Start(12);
  LevelCompleteUIProvider::ShowLevelFailedScreen(0.5f);
  // Half a second past a tick keeps the reading clear of frame rounding: three whole seconds have
  // gone, and 9 - 3 leaves 6.
  world.RunSeconds(3.5);
  EXPECT_EQ(TimerText(), "6");
  const size_t taps = Taps();
  EXPECT_EQ(Press(DeclineButton), "");
  EXPECT_TRUE(Screen()->IsRewardsStep());
  EXPECT_FALSE(Screen()->reviveBar->IsActive());
  EXPECT_EQ(Taps(), taps + 1);
  EXPECT_EQ(ItemsAdded(), 1u);
  world.RunSeconds(8.0);  // the countdown would have ended meanwhile
  EXPECT_EQ(ItemsAdded(), 1u);
  // The hidden text still says 6, so the countdown stopped at the decline and did not merely run
  // on unseen.
  EXPECT_EQ(TimerText(), "6");
  EXPECT_NE(Press(ReviveButton), "") << "no revive once the rewards show";
  EXPECT_TRUE(ads->calls.empty());
  EXPECT_EQ(Press(CloseButton), "");
  EXPECT_NE(Press(CloseButton), "") << "gone with its screen";
  // The second press found no screen, so the loss is reported once and paid once.
  EXPECT_EQ(requests, std::vector<std::string>{"fail"});
  EXPECT_EQ(Soft(), 118.0f);
}

TEST_F(LevelEndScreen, AnEarnedReviveRaisesReviveAndRemovesTheScreenWithNothingCredited) {
  Start(12);
  LevelCompleteUIProvider::ShowLevelFailedScreen(0.5f);
  // The countdown stands at 7 here, with time left for both ads below.
  world.RunSeconds(2.5);

  // An ad that is not available shows the warning and changes nothing.
  ads->rewardedReady = false;
  EXPECT_EQ(Press(ReviveButton), "");
  world.Step();
  EXPECT_EQ(LayerChildren(10), std::vector<std::string>{"NoRvAvailableWarning"});
  EXPECT_TRUE(Screen()->reviveBar->IsActive());

  // An ad that ends without its reward leaves the countdown running.
  ads->rewardedReady = true;
  EXPECT_EQ(Press(ReviveButton), "");
  // One call in all: the press made while no ad was ready never reached the ad service.
  EXPECT_EQ(ads->calls, std::vector<std::string>{"ShowRewarded rew_revive"});
  world.RunSeconds(1.0);
  ads->CloseRewarded(false);
  // About 3.5 seconds have passed since opening, one of them with the ad open, so the countdown
  // was not paused by the ad.
  EXPECT_EQ(TimerText(), "6");
  EXPECT_TRUE(requests.empty());

  EXPECT_EQ(Press(ReviveButton), "");
  world.RunSeconds(1.0);
  ads->CloseRewarded(true);
  EXPECT_EQ(requests, std::vector<std::string>{"revive"});
  EXPECT_EQ(Screen(), nullptr);
  // Longer than a whole countdown, so one left running would have opened the rewards and added an
  // item by now.
  world.RunSeconds(10.0);
  EXPECT_TRUE(LayerChildren(provider->generalOrder).empty());
  EXPECT_EQ(requests, std::vector<std::string>{"revive"}) << "the countdown ended with the screen";
  EXPECT_EQ(ItemsAdded(), 0u);
  EXPECT_EQ(Soft(), 0.0f);

  // The next loss of the stage shows a new screen with a new countdown.
  LevelCompleteUIProvider::ShowLevelFailedScreen(0.5f);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(TimerText(), "9");
  EXPECT_TRUE(Shown(ReviveButton));
  EXPECT_TRUE(Screen()->reviveBar->IsActive());
}

// Runs the three ways out of the revive step against each other. Items are added when the rewards
// show, so a revive must end with none and a loss with exactly one, whichever event comes first.
TEST_F(LevelEndScreen, ItemsReachTheInventoryOnceWhateverTheOrderOfCountdownDeclineAndReviveAd) {
  enum class Step { Wait, Decline, OpenAd, AdEarned, AdRefused, Close };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    size_t items;
    std::vector<std::string> requests;
  };
  // While an ad is open, the end of the countdown or a decline must not add the rewards yet: an ad
  // earned after either one still revives with no items. Once the rewards have shown, an ad earned
  // late no longer revives, and the loss is paid as usual.
  const std::vector<Case> cases = {
      {"countdown, then decline", {Step::Wait, Step::Decline, Step::Close}, 1, {"fail"}},
      {"decline, then countdown", {Step::Decline, Step::Wait, Step::Decline, Step::Close}, 1, {"fail"}},
      {"countdown ends during a refused ad", {Step::OpenAd, Step::Wait, Step::AdRefused, Step::Decline, Step::Close}, 1, {"fail"}},
      {"countdown ends during an earned ad", {Step::OpenAd, Step::Wait, Step::AdEarned}, 0, {"revive"}},
      {"decline during an earned ad", {Step::OpenAd, Step::Decline, Step::AdEarned, Step::Wait}, 0, {"revive"}},
      {"an ad ends after the rewards showed", {Step::Decline, Step::OpenAd, Step::AdEarned, Step::Close}, 1, {"fail"}},
  };
  Start(12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    requests.clear();
    // The services are booted once for all cases, so items and currency pile up and each case is
    // judged by its difference.
    const size_t before = InventoryService::GetAllItems().size();
    const float soft = Soft();
    LevelCompleteUIProvider::ShowLevelFailedScreen(0.5f);
    LevelCompleteScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    for (Step s : c.steps) {
      switch (s) {
        // Half a second more than the countdown lasts, so it has run out for certain.
        case Step::Wait: world.RunSeconds(9.5); break;
        // The result of the press is ignored, because in some orders the button is already hidden.
        case Step::Decline: Press(DeclineButton); break;
        case Step::OpenAd:
          // Straight through the button's listeners, as an ad that opened just before the step.
          screen->reviveButton->onClick();
          break;
        case Step::AdEarned: ads->CloseRewarded(true); break;
        case Step::AdRefused: ads->CloseRewarded(false); break;
        case Step::Close: Press(CloseButton); break;
      }
    }
    // Gives a leftover countdown time to act before the totals are compared.
    world.RunSeconds(0.5);
    EXPECT_EQ(InventoryService::GetAllItems().size() - before, c.items);
    EXPECT_EQ(requests, c.requests);
    EXPECT_EQ(Soft() - soft, c.items == 1 ? 118.0f : 0.0f);
    EXPECT_EQ(Screen(), nullptr);
  }
}

TEST_F(LevelEndScreen, TheTapTimeAdMultipliesTheCurrencyAndLeavesTheItems) {
  Start(12);
  LevelCompleteUIProvider::ShowLevelCompleteScreen(1.0f);
  TapTimeBar* bar = Screen()->tapTimeBar.Get();
  engine::RectTransform* arrow = bar->arrow.Get();
  std::vector<float> changes;
  // Subscribed before the first frame runs, so the first segment entered is reported too.
  subs += bar->OnMultiplierChanged.Subscribe([&changes](float m) { changes.push_back(m); });
  world.RunSeconds(1.0);  // one pass over the five segments
  EXPECT_EQ(changes, (std::vector<float>{2, 3, 5, 3, 2}));
  // One light tap for each change of segment.
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Light), 5u);
  EXPECT_EQ(ItemsAdded(), 2u);

  // No ad available: the warning, and the arrow keeps moving.
  ads->rewardedReady = false;
  EXPECT_EQ(Press(TapTimeButton), "");
  EXPECT_TRUE(bar->IsMoving());

  // A refused ad restarts the sweep at its start.
  ads->rewardedReady = true;
  EXPECT_EQ(Press(TapTimeButton), "");
  EXPECT_FALSE(bar->IsMoving());
  const float frozen = arrow->localPosition.x;
  world.RunSeconds(0.3);
  // Compared exactly, as the arrow must not move at all while the ad is open.
  EXPECT_EQ(arrow->localPosition.x, frozen);
  ads->CloseRewarded(false);
  // No frame has run since the ad closed, so the arrow is reset in the ad's own callback.
  EXPECT_EQ(arrow->localPosition.x, bar->startPosition.x);
  EXPECT_TRUE(bar->IsMoving());

  // Stop the arrow over the middle segment and earn the ad.
  world.RunUntil([arrow] { return std::fabs(arrow->localPosition.x) < 20; }, 600);
  EXPECT_EQ(Press(TapTimeButton), "");
  EXPECT_FLOAT_EQ(Screen()->AdsMultiplier(), 5.0f);
  ads->CloseRewarded(true);
  EXPECT_FALSE(bar->IsMoving());
  EXPECT_EQ(bar->BarFragmentIndex(), 2);
  EXPECT_EQ(bar->texts[2]->color, bar->selectedTextColor);
  world.Step();
  // 390 x 5 = 1950.
  EXPECT_EQ(AmountTexts(), std::vector<std::string>{"x1950"});
  EXPECT_FALSE(Shown(TapTimeButton));
  EXPECT_EQ(ItemsAdded(), 2u) << "the rebuild shows the same items and adds none";
  // The refused ad and the earned one; the press without an ad made no call.
  EXPECT_EQ(ads->calls.size(), 2u);

  EXPECT_EQ(Press(CloseButton), "");
  EXPECT_EQ(Soft(), 1950.0f);
  EXPECT_EQ(requests, std::vector<std::string>{"complete"});
}

TEST(TapTimeBarSegments, TheArrowPositionRoundsHalfToEvenAndTheLastMatchingSegmentWins) {
  // The world is created first, since the objects below are made in it.
  engine::TestWorld world;
  engine::GameObject* go = engine::GameObject::Create("Bar");
  go->AddComponent<engine::RectTransform>();
  auto* bar = go->AddComponent<TapTimeBar>();
  engine::GameObject* arrowObject = engine::GameObject::Create("Arrow");
  auto* arrow = arrowObject->AddComponent<engine::RectTransform>();
  arrowObject->transform()->SetParent(go->transform(), false);
  bar->arrow = arrow;
  // The segments leave gaps of one unit that rounding the position closes: 49.5 lies between 49
  // and 50, but rounds to 50 and falls in the last segment.
  bar->barSegments = {{{-100, -50}, 2}, {{-49, 49}, 3}, {{50, 100}, 2}};
  struct Case {
    float x;
    float multiplier;
    int index;
  };
  // A position no segment covers keeps the multiplier it had.
  const std::vector<Case> cases = {{49.5f, 2, 2}, {48.5f, 3, 1}, {-49.5f, 2, 0}, {0, 3, 1},
                                   {101, 3, 1},   {-100, 2, 0},  {150, 2, 0},    {50.5f, 2, 2}};
  // The order of the cases matters, because an uncovered position keeps the earlier result: 101
  // repeats the 3 found at 0, and 150 repeats the 2 found at -100.
  for (const Case& c : cases) {
    arrow->localPosition.x = c.x;
    EXPECT_EQ(bar->GetMultiplier(), c.multiplier) << c.x;
    EXPECT_EQ(bar->BarFragmentIndex(), c.index) << c.x;
  }
  bar->barSegments.push_back({{0, 10}, 7});
  // 5 lies in both the middle segment and the one just added.
  arrow->localPosition.x = 5;
  EXPECT_EQ(bar->GetMultiplier(), 7.0f) << "overlapping segments: the last one wins";
  // After the reset an uncovered position gives 1 and no longer the 7 found last.
  bar->ResetMultiplier();
  arrow->localPosition.x = 1000;
  EXPECT_EQ(bar->GetMultiplier(), 1.0f);
}

TEST_F(LevelEndScreen, TheLossMultiplierFollowsTheRemoteRuleAndIsGuarded) {
  struct Case {
    float killedShare;
    const char* shown;
  };
  // With calculatedRewardMultiplier the share killed is paid, at least 0.1 and at most 1; a share
  // that is not a number (no units to count) pays the minimum.
  const std::vector<Case> cases = {{0.1f, "x39"},  {0.75f, "x293"}, {0.0f, "x39"}, {std::nanf(""), "x39"},
                                   {-2.0f, "x39"}, {1.0f, "x390"},  {3.0f, "x390"}};
  // Amounts are rounded up after a single-precision product: 390 x 0.75 is 292.5 and pays 293,
  // while 390 x 0.1f rounds to exactly 39 and stays there. Shares of 0 and -2 are raised to 0.1,
  // and 3 is cut to 1.
  Start(12, R"({"calculatedRewardMultiplier":true})");
  for (const Case& c : cases) {
    LevelCompleteUIProvider::ShowLevelFailedScreen(c.killedShare);
    // Declining opens the rewards without waiting for the countdown.
    Press(DeclineButton);
    EXPECT_EQ(AmountTexts(), std::vector<std::string>{c.shown}) << c.killedShare;
    const float before = Soft();
    Press(CloseButton);
    // The amount shown, without its "x", must be what closing credits.
    EXPECT_EQ(Soft() - before, std::stof(std::string(c.shown).substr(1))) << c.killedShare;
    world.Step();
  }
}

TEST_F(LevelEndScreen, ABrokenFailMultiplierAndTheSecondLevelPayWhatTheRulesSay) {
  // Level 2: 50 x 0.3f is just above 15 and pays 16.
  Start(2);
  // Without the remote rule the share killed plays no part; paying by 0.5 would show 25.
  LevelCompleteUIProvider::ShowLevelFailedScreen(0.5f);
  Press(DeclineButton);
  EXPECT_EQ(AmountTexts(), std::vector<std::string>{"x16"});
  Press(CloseButton);
  EXPECT_EQ(Soft(), 16.0f);
  world.Step();
  EXPECT_EQ(Screen(), nullptr);
}

TEST_F(LevelEndScreen, ANegativeFailMultiplierFromTheRemoteIsRefused) {
  Start(12, R"({"failRewardMultiplier":-4})");
  // Cleared after Start, so the error counted below comes from showing the loss and not from
  // reading the remote text.
  engine::Debug::ClearCapture();
  LevelCompleteUIProvider::ShowLevelFailedScreen(0.5f);
  Press(DeclineButton);
  // The refused value falls back to the usual 0.3, which gives 118 as in the other losses.
  EXPECT_EQ(AmountTexts(), std::vector<std::string>{"x118"});
  EXPECT_GE(engine::Debug::Count(engine::LogType::Error), 1u);
  Press(CloseButton);
  EXPECT_EQ(Soft(), 118.0f);
}

TEST_F(LevelEndScreen, EachRequestReachesTheLevelManagerOnceHoweverOftenTheProviderAwakes) {
  Start(3);
  // Start has already awoken the provider once. If each awake subscribed again, the two requests
  // below would log six errors instead of two; the fixture's own list could not show this, as it
  // subscribes once.
  provider->ManualAwake();  // every stage scene's queue awakes it again
  provider->ManualAwake();
  engine::Debug::ClearCapture();
  ILevelCompleteUIProvider::LevelFailRequest();
  ILevelCompleteUIProvider::LevelCompleteRequest();
  // Without a registered level manager each handled request logs one error line.
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 2u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
  ILevelCompleteUIProvider::LevelReviveRequest();
  EXPECT_EQ(requests, (std::vector<std::string>{"fail", "complete", "revive"}));
}

// Boots the services without Start, so no provider is awoken in this test; each of the two calls
// has to log one error and return.
TEST_F(LevelEndScreen, WithoutAProviderTheCallsAreLoggedAndDoNothing) {
  Boot(3);
  engine::Debug::ClearCapture();
  ILevelCompleteUIProvider::ShowLevelCompleteScreen(1.0f);
  ILevelCompleteUIProvider::HideLevelFailedScreen();
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 2u);
  EXPECT_FALSE(ILevelCompleteUIProvider::IsScreenShown());
}

}  // namespace
