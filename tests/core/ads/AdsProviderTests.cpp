/*
 * Drives AdsProvider through its static calls against a scripted SDK and checks what reaches the
 * caller, the SDK and the provider's events. Boot registers the saved data and the provider; a
 * test then sets the level, the rules or the fake's answers, asks for an ad and closes it by hand.
 * Events and continuations go into one trace, so their order can be compared exactly. The
 * provider's switch and the SDK's ads are static state, which is why tests restore what they
 * change there.
 */
#include "core/ads/AdsProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/PersistentData.h"
#include "core/services/ServiceLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"
#include "platform/mediation/Mediation.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"
#include "tests/core/ads/FakeAds.h"

namespace {

using Infrastructure::Services::AdsProvider;
using Infrastructure::Services::PersistentData;
using Infrastructure::Services::ServiceLocator;

// Members are destroyed in reverse order, so subscriptions goes before trace and no handler can
// write to a list that is gone.
struct AdsProviderTest : ::testing::Test {
  std::unique_ptr<ServiceLocator> locator = engine::DataAsset::Create<ServiceLocator>("ServiceLocator");
  std::unique_ptr<PersistentData> persistent = engine::DataAsset::Create<PersistentData>("PersistentData");
  std::unique_ptr<AdsProvider> ads = engine::DataAsset::Create<AdsProvider>("AdsProvider");
  // Borrowed: the SDK owns the object after SetAds, so this pointer must not be used once other
  // ads have been set.
  FakeAds* fake = nullptr;
  std::string folder;
  std::vector<std::string> trace;
  engine::SubscriptionSet subscriptions;

  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    folder = engine::Application::UseTemporaryDataPath();
    auto fakeAds = std::make_unique<FakeAds>();
    // Taken before the move, which leaves fakeAds empty.
    fake = fakeAds.get();
    HalvoraSpace::Halvora::SetAds(std::move(fakeAds));
    subscriptions += AdsProvider::OnInterstitialStart.Subscribe([this] { trace.push_back("OnInterstitialStart"); });
    subscriptions += AdsProvider::OnInterstitialEnd.Subscribe([this] { trace.push_back("OnInterstitialEnd"); });
    subscriptions += AdsProvider::OnRewardedStart.Subscribe([this] { trace.push_back("OnRewardedStart"); });
    subscriptions += AdsProvider::OnRewardedEnd.Subscribe(
        [this](const std::string& place) { trace.push_back("OnRewardedEnd " + place); });
  }
  void TearDown() override {
    HalvoraSpace::Halvora::SetAds(nullptr);
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // Remote settings must be in place before this call, because the provider reads them while it is
  // registered. The level is set last, once the saved data is up. The default of 3 is the lowest
  // level that passes the interstitial gate. Calling it again within a test is allowed.
  void Boot(int level = 3) {
    locator->bootInitializationQueueServices = {{persistent.get()}, {ads.get()}};
    locator->Init();
    locator->RegisterBootInitializationQueue(nullptr);
    persistent->general->gameLevelIndex.SetValue(level);
  }
  std::function<void()> Continuation(const std::string& name) {
    // Captures the name by value, since the returned function runs long after this call has ended.
    return [this, name] { trace.push_back(name); };
  }
};

TEST_F(AdsProviderTest, RemoteRulesOverlayTheAuthoredDefaultsOnlyWithTheSwitch) {
  // One known key and one unknown key: the known one replaces its default, "zzz" is ignored, and
  // rules absent from the JSON keep their authored values.
  HalvoraSpace::HalvoraManager::remoteConfig.AdsData = R"({"completeLevelsToInterstitial":5,"zzz":1})";
  ads->isOverwriteDataFromRemote = true;
  Boot();
  const AdsProvider::RemoteData defaults;
  EXPECT_EQ(AdsProvider::Remote().completeLevelsToInterstitial, 5);
  EXPECT_EQ(AdsProvider::Remote().showBannerDelay, defaults.showBannerDelay);
  EXPECT_EQ(AdsProvider::Remote().reviveDuration, 9);
  EXPECT_TRUE(AdsProvider::Remote().isInterstitialTimerEnabled);

  // The JSON still says 5. With the rules reset and the switch off, applying it again must leave
  // the default of 3.
  ads->remoteData = {};
  ads->isOverwriteDataFromRemote = false;
  ads->HandleRemoteData();
  EXPECT_EQ(AdsProvider::Remote().completeLevelsToInterstitial, 3);
}

TEST_F(AdsProviderTest, MalformedRemoteRulesAreLoggedAndKeepTheDefaults) {
  // Wrong in two ways: text where a number belongs, and no closing brace. The boot has to carry on
  // with the defaults and log the problem.
  HalvoraSpace::HalvoraManager::remoteConfig.AdsData = R"({"completeLevelsToInterstitial":"five")";
  ads->isOverwriteDataFromRemote = true;
  engine::Debug::ClearCapture();
  Boot();
  EXPECT_EQ(AdsProvider::Remote().completeLevelsToInterstitial, 3);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "[REMOTECONFIG]"));
}

TEST_F(AdsProviderTest, InterstitialGate) {
  struct Case {
    const char* what;
    int level;
    bool sdkReady;
    bool debugSwitch;
    bool pending;
    bool expected;
  };
  const Case cases[] = {
      {"level 2", 2, true, true, false, false},         {"level 3", 3, true, true, false, true},
      {"level 9", 9, true, true, false, true},          {"nothing loaded", 3, false, true, false, false},
      {"debug switch off", 3, true, false, false, false}, {"a request pending", 3, true, true, true, false},
  };
  Boot();
  for (const Case& c : cases) {
    persistent->general->gameLevelIndex.SetValue(c.level);
    fake->interstitialReady = c.sdkReady;
    AdsProvider::IsInterstitialEnabled = c.debugSwitch;
    // Opens a first request so that the check meets a pending one. The fake goes on reporting an
    // ad as ready, so the refusal must come from the provider's own record of the request.
    if (c.pending) AdsProvider::ShowInterstitial("int_level_completed", nullptr);
    EXPECT_EQ(AdsProvider::IsInterstitialAvailable("int_level_completed"), c.expected) << c.what;
    // Ends the pending request before the next case; where nothing was opened it does nothing.
    fake->CloseInterstitial();
    AdsProvider::IsInterstitialEnabled = true;
  }
}

TEST_F(AdsProviderTest, ShownInterstitialCallsBackOnceWhenItCloses) {
  Boot();
  AdsProvider::ShowInterstitial("int_level_completed", Continuation("continue"));
  EXPECT_TRUE(AdsProvider::IsInterstitialRequested());
  EXPECT_EQ(trace, (std::vector<std::string>{"OnInterstitialStart"}));
  fake->CloseInterstitial();
  // The continuation runs before OnInterstitialEnd, so listeners to the end event find the
  // caller's follow-up already done.
  EXPECT_EQ(trace, (std::vector<std::string>{"OnInterstitialStart", "continue", "OnInterstitialEnd"}));
  EXPECT_FALSE(AdsProvider::IsInterstitialRequested());
  fake->CloseInterstitial();  // nothing open: nothing more
  EXPECT_EQ(trace.size(), 3u);
}

// Callers continue the game from the continuation, so a refusal has to run it at once, inside
// ShowInterstitial, and without asking the SDK or raising a start or end event.
TEST_F(AdsProviderTest, EveryRefusedInterstitialStillCallsItsContinuationOnce) {
  struct Case {
    const char* what;
    int level;
    bool sdkReady;
    bool debugSwitch;
    bool pendingFirst;
  };
  const Case cases[] = {
      {"below the level gate", 2, true, true, false},
      {"nothing loaded", 3, false, true, false},
      {"debug switch off", 3, true, false, false},
      {"another request pending", 3, true, true, true},
  };
  for (const Case& c : cases) {
    Boot(c.level);
    fake->interstitialReady = c.sdkReady;
    AdsProvider::IsInterstitialEnabled = c.debugSwitch;
    // Uses another placement than the request below: one pending interstitial blocks the others
    // whatever their placement.
    if (c.pendingFirst) AdsProvider::ShowInterstitial("int_level_failed", Continuation("first"));
    // Drops the first request's start event and SDK call, so the checks see the refused request
    // alone.
    trace.clear();
    fake->calls.clear();
    AdsProvider::ShowInterstitial("int_level_completed", Continuation("continue"));
    EXPECT_EQ(trace, (std::vector<std::string>{"continue"})) << c.what;
    EXPECT_TRUE(fake->calls.empty()) << c.what;
    if (c.pendingFirst) {
      EXPECT_TRUE(AdsProvider::IsInterstitialRequested()) << "the first request stays pending";
      fake->CloseInterstitial();
      // The refused request neither replaced nor consumed the first one's callback, which still
      // runs when its ad closes.
      EXPECT_EQ(trace, (std::vector<std::string>{"continue", "first", "OnInterstitialEnd"}));
    }
    AdsProvider::IsInterstitialEnabled = true;
  }
}

TEST_F(AdsProviderTest, SdkRefusalRunsTheEndStepWithoutAStart) {
  // Available when asked, refused when shown (the pacing moved on in between).
  struct RefuseOnShow : FakeAds {
    bool ShowInterstitial(const std::string&, std::function<void()> onClosed) override {
      // The callback arrives before false is returned, so the provider is called back while still
      // inside its own show call. It must end the request there and not raise a start event
      // afterwards.
      if (onClosed) onClosed();
      return false;
    }
  };
  Boot();
  // Replaces the fixture's ads, so fake is not used in the rest of this test.
  // InterstitialAvailable is inherited and still answers true, which lets the request get as far
  // as the show call.
  HalvoraSpace::Halvora::SetAds(std::make_unique<RefuseOnShow>());
  AdsProvider::ShowInterstitial("int_level_completed", Continuation("continue"));
  EXPECT_EQ(trace, (std::vector<std::string>{"continue", "OnInterstitialEnd"}));
  EXPECT_FALSE(AdsProvider::IsInterstitialRequested());
}

TEST_F(AdsProviderTest, TheRequestStaysPendingWhileTheAdIsUpAndADisplayFailureClearsIt) {
  Boot();
  AdsProvider::ShowInterstitial("int_level_completed", Continuation("first"));
  engine::mediation::Mediation::Interstitial.OnAdDisplayed("unit", engine::mediation::AdInfo{});
  EXPECT_TRUE(AdsProvider::IsInterstitialRequested());
  EXPECT_FALSE(AdsProvider::IsInterstitialAvailable("int_level_completed"));
  // Raised on the mediation layer, not through the fake, so the fake still holds its callback. The
  // failure clears the pending mark, and the close that follows must not run the continuation a
  // second time.
  engine::mediation::Mediation::Interstitial.OnAdDisplayFailed("unit", engine::mediation::ErrorInfo{},
                                                               engine::mediation::AdInfo{});
  EXPECT_FALSE(AdsProvider::IsInterstitialRequested());
  fake->CloseInterstitial();
  EXPECT_EQ(trace, (std::vector<std::string>{"OnInterstitialStart", "first", "OnInterstitialEnd"}));
}

TEST_F(AdsProviderTest, WithoutTheTimerSwitchNoRequestIsMarkedPending) {
  Boot();
  // Changed after Boot, so the rule is read at the time of the request. The ad still opens and
  // calls back as usual; just the pending mark is left out.
  ads->remoteData.isInterstitialTimerEnabled = false;
  AdsProvider::ShowInterstitial("int_level_completed", Continuation("continue"));
  EXPECT_FALSE(AdsProvider::IsInterstitialRequested());
  fake->CloseInterstitial();
  EXPECT_EQ(trace, (std::vector<std::string>{"OnInterstitialStart", "continue", "OnInterstitialEnd"}));
}

TEST_F(AdsProviderTest, RewardedPaths) {
  Boot();
  // Collects answers across all the paths below, while trace is cleared between them. A path that
  // must not call back therefore leaves the size unchanged.
  std::vector<bool> results;
  auto record = [&](bool earned) { results.push_back(earned); };

  // Shown and earned.
  EXPECT_TRUE(AdsProvider::TryShowRewarded("rew_revive", record));
  EXPECT_EQ(trace, (std::vector<std::string>{"OnRewardedStart"}));
  fake->CloseRewarded(true);
  EXPECT_EQ(results, (std::vector<bool>{true}));
  EXPECT_EQ(trace, (std::vector<std::string>{"OnRewardedStart", "OnRewardedEnd rew_revive"}));

  // Closed early.
  trace.clear();
  EXPECT_TRUE(AdsProvider::TryShowRewarded("rew_talent", record));
  // An ad closed early reports false, yet still raises OnRewardedEnd, so that event alone does not
  // mean a reward was earned.
  fake->CloseRewarded(false);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_EQ(trace, (std::vector<std::string>{"OnRewardedStart", "OnRewardedEnd rew_talent"}));

  // Nothing available: false, never called back.
  trace.clear();
  fake->rewardedReady = false;
  // Unlike a refused interstitial, a refused rewarded ad leaves its callback unused; the caller
  // has to act on the returned false.
  EXPECT_FALSE(AdsProvider::TryShowRewarded("rew_talent", record));
  EXPECT_EQ(results.size(), 2u);
  EXPECT_TRUE(trace.empty());

  // Auto-reward: granted at once without the SDK, even with nothing loaded.
  persistent->general->autoRvEnabled.SetValue(true);
  fake->calls.clear();
  EXPECT_TRUE(AdsProvider::TryShowRewarded("rew_revive", record));
  EXPECT_EQ(results, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(trace, (std::vector<std::string>{"OnRewardedEnd rew_revive"}));
  EXPECT_TRUE(fake->calls.empty());
}

TEST_F(AdsProviderTest, BannerSwitch) {
  Boot();
  AdsProvider::ShowBanner();
  AdsProvider::HideBanner();
  ads->remoteData.isBannerEnabled = false;
  AdsProvider::ShowBanner();
  AdsProvider::HideBanner();
  // Two pairs of calls, one pair recorded: with the banner rule off, hiding is held back as well
  // as showing.
  EXPECT_EQ(fake->calls, (std::vector<std::string>{"ShowBanner", "HideBanner"}));
}

}  // namespace
