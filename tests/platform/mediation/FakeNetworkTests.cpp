/*
 * Runs the fake ad network through the Mediation interface and checks the order, timing and
 * content of its callbacks. Calls such as LoadAd() and ShowAd() only set work going; results
 * arrive as the world is stepped, here in frames of 0.1 s. A Recorder subscribes to one format and
 * notes each event with its time and frame, while UnitScript values choose the outcome per ad
 * unit. Most tests call StartSdk() first, since loads before initialisation are refused.
 */
#include "platform/mediation/FakeNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/mediation/Mediation.h"

using engine::mediation::AdFormat;
using engine::mediation::AdInfo;
using engine::mediation::BannerPosition;
using engine::mediation::ErrorCode;
using engine::mediation::ErrorInfo;
using engine::mediation::FakeNetwork;
using engine::mediation::Mediation;
using engine::mediation::Reward;
using engine::mediation::UnitScript;

namespace {

// 86 letters, a length and alphabet the SDK accepts. The malformed keys further down miss it by
// one character or by one "!".
const std::string validKey(86, 'k');

/// Every callback of one full-screen format, as "name unit @time" lines.
class Recorder {
 public:
  explicit Recorder(AdFormat format) {
    auto& c = Mediation::Callbacks(format);
    // Adds one entry to each of the three vectors, so the same index in lines, times and frames
    // belongs to the same event. The lambda holds this, and the subscriptions below hold copies of
    // it, so a Recorder must stay where it was built.
    auto stamp = [this](const std::string& what) {
      lines.push_back(what);
      times.push_back(engine::Time::unscaledTimeAsDouble());
      frames.push_back(engine::Time::frameCount());
    };
    subs.Add(c.OnAdLoaded.Subscribe([=](const std::string& u, const AdInfo&) { stamp("loaded " + u); }));
    subs.Add(c.OnAdLoadFailed.Subscribe([=, this](const std::string& u, const ErrorInfo& e) {
      // Load and display failures share this field, so it holds whichever error came last.
      lastError = e;
      stamp("load_failed " + u);
    }));
    subs.Add(c.OnAdDisplayFailed.Subscribe([=, this](const std::string& u, const ErrorInfo& e, const AdInfo&) {
      lastError = e;
      stamp("display_failed " + u);
    }));
    subs.Add(c.OnAdDisplayed.Subscribe([=, this](const std::string& u, const AdInfo& i) {
      // Taken from the displayed event only; the other events leave it unchanged.
      lastInfo = i;
      stamp("displayed " + u);
    }));
    subs.Add(c.OnAdRevenuePaid.Subscribe([=](const std::string& u, const AdInfo&) { stamp("paid " + u); }));
    subs.Add(c.OnAdClicked.Subscribe([=](const std::string& u, const AdInfo&) { stamp("clicked " + u); }));
    subs.Add(c.OnAdReceivedReward.Subscribe(
        [=](const std::string& u, const Reward&, const AdInfo&) { stamp("reward " + u); }));
    subs.Add(c.OnAdHidden.Subscribe([=](const std::string& u, const AdInfo&) { stamp("hidden " + u); }));
  }
  std::vector<std::string> lines;
  std::vector<double> times;
  std::vector<int> frames;
  ErrorInfo lastError;
  AdInfo lastInfo;

 private:
  // Declared last, so it is destroyed before the vectors the callbacks write to.
  engine::SubscriptionSet subs;
};

class FakeNetworkTests : public ::testing::Test {
 protected:
  void StartSdk() {
    Mediation::SetSdkKey(validKey);
    Mediation::InitializeSdk();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(world.RunUntil([] { return Mediation::IsInitialized(); }, 100));
  }
  engine::TestWorld world{0.1};
};

}  // namespace

TEST_F(FakeNetworkTests, InitialisesAfterItsLatencyAndTellsEveryListener) {
  int first = 0, second = 0;
  engine::Subscription a = Mediation::OnSdkInitialized.Subscribe([&] { ++first; });
  engine::Subscription b = Mediation::OnSdkInitialized.Subscribe([&] { ++second; });
  FakeNetwork::settings.initLatency = 0.5f;
  Mediation::SetSdkKey(validKey);
  Mediation::InitializeSdk();
  Mediation::InitializeSdk();  // asked twice: initialises once
  // The checks at 0.4 s and 0.6 s lie on either side of the 0.5 s latency.
  world.RunSeconds(0.4);
  EXPECT_FALSE(Mediation::IsInitialized());
  world.RunSeconds(0.2);
  EXPECT_TRUE(Mediation::IsInitialized());
  // Both listeners hear of it, and only once each, although InitializeSdk() was called twice.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(FakeNetwork::SdkKey(), validKey);
  EXPECT_EQ(Mediation::GetAvailableMediatedNetworks().size(), 2u);
}

TEST_F(FakeNetworkTests, AMissingOrMalformedKeyKeepsTheSdkOffWithoutLoggingTheKey) {
  // No key, a key one character too short, and one of the right length with a character that is
  // not allowed.
  for (const std::string& key : {std::string(), std::string(85, 'a'), std::string(85, 'a') + "!"}) {
    engine::TestWorld fresh(0.1);
    engine::Debug::ClearCapture();
    Mediation::SetSdkKey(key);
    Mediation::InitializeSdk();
    fresh.RunSeconds(2);
    EXPECT_FALSE(Mediation::IsInitialized()) << key;
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "SDK key is missing or malformed"));
    // An empty key has no text to look for in the log.
    if (!key.empty()) {
      EXPECT_FALSE(engine::Debug::Contains(key));
    }
  }
}

TEST_F(FakeNetworkTests, DefaultAdFillsAfterHalfASecondAndClosesTwoSecondsAfterTheShowWithTheReward) {
  StartSdk();
  Recorder rec(AdFormat::Rewarded);
  const double loadAt = engine::Time::unscaledTimeAsDouble();
  Mediation::LoadAd(AdFormat::Rewarded, "rew");
  EXPECT_FALSE(Mediation::IsAdReady(AdFormat::Rewarded, "rew"));
  ASSERT_TRUE(world.RunUntil([] { return Mediation::IsAdReady(AdFormat::Rewarded, "rew"); }, 100));
  // 0.5 s is a whole number of 0.1 s frames, so the load time can be checked almost exactly.
  EXPECT_NEAR(rec.times.at(0) - loadAt, 0.5, 1e-6);

  const int showFrame = engine::Time::frameCount();
  const double showAt = engine::Time::unscaledTimeAsDouble();
  Mediation::ShowAd(AdFormat::Rewarded, "rew", "rew_revive");
  EXPECT_FALSE(Mediation::IsAdReady(AdFormat::Rewarded, "rew"));  // used up by the show
  ASSERT_TRUE(FakeNetwork::OnScreen().has_value());
  // Longer than the 2 s the ad stays up, so the whole sequence through to hidden has been
  // recorded.
  world.RunSeconds(3);
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"loaded rew", "displayed rew", "paid rew", "reward rew",
                                                 "hidden rew"}));
  EXPECT_EQ(rec.frames.at(1), showFrame + 1);  // displayed in the next frame, not inside ShowAd
  // Allows one frame of 0.1 s, since the ad appears a frame after ShowAd() and closes on a frame
  // boundary. Index 4 is the hidden event, as index 1 above is the displayed one.
  EXPECT_NEAR(rec.times.at(4) - showAt, 2.0, 0.1 + 1e-6);
  EXPECT_EQ(rec.lastInfo.placement, "rew_revive");
  EXPECT_EQ(rec.lastInfo.adUnitIdentifier, "rew");
  EXPECT_DOUBLE_EQ(rec.lastInfo.revenue, 0.0002);
  EXPECT_FALSE(FakeNetwork::OnScreen().has_value());
  ASSERT_EQ(FakeNetwork::Shows().size(), 1u);
  EXPECT_EQ(FakeNetwork::Shows()[0].placement, "rew_revive");
}

TEST_F(FakeNetworkTests, ScriptedOutcomesPerUnit) {
  StartSdk();
  struct Case {
    const char* name;
    UnitScript script;
    AdFormat format;
    std::vector<std::string> expected;
    // Unspecified stands for no error: it is what a new Recorder still holds when no failure
    // callback has arrived.
    ErrorCode error;
  };
  UnitScript noFill;
  noFill.fill = false;
  UnitScript displayFails;
  displayFails.displayFails = true;
  UnitScript noReward;
  noReward.reward = false;
  UnitScript click;
  click.click = true;
  // Left at its defaults, under which a rewarded ad does grant a reward. The expected list without
  // "reward u" therefore shows that the format decides here, not the script.
  UnitScript interstitial;  // interstitials never grant a reward
  const std::vector<Case> cases = {
      {"no fill", noFill, AdFormat::Interstitial, {"load_failed u"}, ErrorCode::NoFill},
      {"display fails", displayFails, AdFormat::Rewarded, {"loaded u", "display_failed u"}, ErrorCode::DisplayFailed},
      {"no reward", noReward, AdFormat::Rewarded, {"loaded u", "displayed u", "paid u", "hidden u"},
       ErrorCode::Unspecified},
      {"click", click, AdFormat::AppOpen, {"loaded u", "displayed u", "paid u", "clicked u", "hidden u"},
       ErrorCode::Unspecified},
      {"interstitial", interstitial, AdFormat::Interstitial, {"loaded u", "displayed u", "paid u", "hidden u"},
       ErrorCode::Unspecified},
  };
  for (const Case& c : cases) {
    // All cases use the same unit, so each script replaces the one before. The new Recorder starts
    // each case with empty lines and no error.
    FakeNetwork::SetScript("u", c.script);
    Recorder rec(c.format);
    Mediation::LoadAd(c.format, "u");
    world.RunSeconds(1);
    // In the no-fill case nothing became ready, so no show is tried and the load failure stays the
    // only event.
    if (Mediation::IsAdReady(c.format, "u")) Mediation::ShowAd(c.format, "u", "p");
    world.RunSeconds(3);
    EXPECT_EQ(rec.lines, c.expected) << c.name;
    EXPECT_EQ(rec.lastError.code, c.error) << c.name;
    // Holds in every case: the ad never loaded, or the show used it up, even where displaying
    // failed.
    EXPECT_FALSE(Mediation::IsAdReady(c.format, "u")) << c.name;
  }
}

TEST_F(FakeNetworkTests, RefusesWhatARealSdkRefuses) {
  Recorder rec(AdFormat::Interstitial);
  Mediation::LoadAd(AdFormat::Interstitial, "int");  // before the SDK is ready
  // Refusals come through the failure callbacks too, so a frame has to run before the error can be
  // read.
  world.Step();
  EXPECT_EQ(rec.lastError.code, ErrorCode::SdkNotInitialized);

  StartSdk();
  Mediation::ShowAd(AdFormat::Interstitial, "int", "p");  // nothing loaded
  world.Step();
  EXPECT_EQ(rec.lastError.code, ErrorCode::AdNotReady);

  Mediation::LoadAd(AdFormat::Interstitial, "");
  world.Step();
  EXPECT_EQ(rec.lastError.code, ErrorCode::InvalidAdUnit);

  // A second load while one runs, and one while an ad is loaded, do nothing.
  rec.lines.clear();
  Mediation::LoadAd(AdFormat::Interstitial, "int");
  // The second call comes while the first load is running and the third once the ad is ready.
  // Together the three give a single "loaded int" and no failure.
  Mediation::LoadAd(AdFormat::Interstitial, "int");
  world.RunSeconds(1);
  Mediation::LoadAd(AdFormat::Interstitial, "int");
  world.RunSeconds(1);
  EXPECT_EQ(rec.lines, std::vector<std::string>{"loaded int"});

  // A show while another full-screen ad is on screen fails to display.
  Recorder rew(AdFormat::Rewarded);
  Mediation::LoadAd(AdFormat::Rewarded, "rew");
  world.RunSeconds(1);
  // Uses the interstitial loaded above. Both shows are asked for in the same frame: the first wins
  // and runs through to hidden, the second fails with an error of its own.
  Mediation::ShowAd(AdFormat::Interstitial, "int", "a");
  Mediation::ShowAd(AdFormat::Rewarded, "rew", "b");
  world.RunSeconds(3);
  EXPECT_EQ(rew.lastError.code, ErrorCode::FullscreenAdAlreadyShowing);
  EXPECT_EQ(rec.lines.back(), "hidden int");
}

TEST_F(FakeNetworkTests, BannerPaysEachLoadItShowsAndRefreshesOnlyWhileShownWithRefreshOn) {
  StartSdk();
  int loaded = 0, paid = 0, clicked = 0;
  engine::SubscriptionSet subs;
  subs.Add(Mediation::Banner.OnAdLoaded.Subscribe([&](const std::string&, const AdInfo&) { ++loaded; }));
  subs.Add(Mediation::Banner.OnAdRevenuePaid.Subscribe([&](const std::string&, const AdInfo&) { ++paid; }));
  subs.Add(Mediation::Banner.OnAdClicked.Subscribe([&](const std::string&, const AdInfo&) { ++clicked; }));

  // Creating a banner starts its first load without a show, but the load is paid only once the
  // banner is on screen.
  Mediation::CreateBanner("ban", BannerPosition::BottomCenter);
  Mediation::SetBannerBackgroundColor("ban", engine::Color::white);
  world.RunSeconds(1);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(paid, 0);  // loaded, not on screen
  // A click on a banner that is not showing raises no event.
  FakeNetwork::Click(AdFormat::Banner, "ban");
  EXPECT_EQ(clicked, 0);

  Mediation::ShowBanner("ban");
  world.RunSeconds(0.2);
  EXPECT_EQ(paid, 1);
  FakeNetwork::Click(AdFormat::Banner, "ban");
  EXPECT_EQ(clicked, 1);
  // 30.7 s have now passed since the show: enough for one refresh with its payment, too little for
  // a second.
  world.RunSeconds(30.5);
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(paid, 2);

  Mediation::StopBannerAutoRefresh("ban");
  // Two refreshes would fit into 61 s, so an unchanged count shows that refreshing has really
  // stopped.
  world.RunSeconds(61);
  EXPECT_EQ(loaded, 2);
  Mediation::StartBannerAutoRefresh("ban");
  // Starting again waits a new interval instead of catching up on the missed refreshes, so exactly
  // one more load arrives.
  world.RunSeconds(30.6);
  EXPECT_EQ(loaded, 3);
  EXPECT_EQ(paid, 3);

  Mediation::HideBanner("ban");
  world.RunSeconds(61);
  EXPECT_EQ(loaded, 3);
  // Hiding keeps the banner with its position and colour; a unit that was never created has no
  // state at all.
  const auto state = FakeNetwork::Banner("ban");
  ASSERT_TRUE(state.has_value());
  EXPECT_FALSE(state->showing);
  EXPECT_EQ(state->position, BannerPosition::BottomCenter);
  EXPECT_EQ(state->background, engine::Color::white);
  EXPECT_FALSE(FakeNetwork::Banner("other").has_value());
}

TEST_F(FakeNetworkTests, AWorldResetForgetsTheSdkTheScriptsAndTheListeners) {
  StartSdk();
  UnitScript s;
  s.fill = false;
  FakeNetwork::SetScript("u", s);
  int calls = 0;
  // No Subscription is kept for this listener, so the reset itself has to remove it.
  Mediation::Interstitial.OnAdLoaded.SubscribeForever([&](const std::string&, const AdInfo&) { ++calls; });
  Mediation::LoadAd(AdFormat::Interstitial, "x");
  // Comes while the load of "x" is still pending. The second that follows would have been enough
  // for it to finish, so zero calls show that the load was dropped as well.
  engine::World::Reset();
  world.RunSeconds(1);
  EXPECT_FALSE(Mediation::IsInitialized());
  EXPECT_TRUE(FakeNetwork::ScriptOf("u").fill);
  EXPECT_TRUE(FakeNetwork::Loads().empty());
  EXPECT_EQ(Mediation::Interstitial.OnAdLoaded.SubscriberCount(), 0u);
  EXPECT_EQ(calls, 0);
}
