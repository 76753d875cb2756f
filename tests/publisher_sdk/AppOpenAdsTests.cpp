// App-open ads: the start show, the return after a pause, the show after an interstitial, the
// retry delays, and when they stay off.
#include <gmock/gmock.h>

#include "platform/engine/World.h"
#include "publisher_sdk/HalvoraAppOpenAds.h"
#include "tests/publisher_sdk/AdsFixture.h"

using namespace sdktest;
using HalvoraSpace::HalvoraAppOpenAds;

namespace {

// Drives the app-open object through a simulated world and a fake ad network, then judges it by
// the events sent and the shows requested. A test edits appOpen first and calls Start()
// afterwards, because Start() is where that value is copied into the game config; edits made later
// are not copied. Time moves only when a test runs the world, so the durations chosen in each test
// decide which load, show or retry has happened by the time of the checks.
class AppOpenAdsTests : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    appOpen = {{"enabled", true}, {"adUnitId", "ao-unit"}, {"onPauseEnabled", false}, {"onPauseDelay", 0},
               {"afterInterstitial", false}};
  }
  /// Starts the SDK with the app-open object made as the first scene's hook makes it.
  void Start() {
    // A string is stored as it stands and anything else is dumped to text. Dumping a string would
    // wrap it in quotes and turn "{not json" into valid JSON, so the unreadable case would no
    // longer be unreadable.
    config["game_config"]["AppOpenAdsData"] = appOpen.is_string() ? appOpen.get<std::string>() : appOpen.dump();
    HalvoraAppOpenAds::Initialize();
    StartAds();
  }
  // Matching is by substring, so names with a prefix, such as waterfall_info_appopen_loaded, are
  // kept along with the plain appopen ones, in the order sent.
  static std::vector<std::string> AppOpenEvents() {
    std::vector<std::string> out;
    for (const SentEvent& e : Events())
      if (e.name.find("appopen") != std::string::npos) out.push_back(e.name);
    return out;
  }
  // Lists show requests rather than completed displays: a show scripted to fail on display still
  // appears here.
  static std::vector<std::string> AppOpenShows() {
    std::vector<std::string> out;
    for (const FakeNetwork::Request& r : FakeNetwork::Shows())
      if (r.format == AdFormat::AppOpen) out.push_back(r.placement);
    return out;
  }
  // No frame runs between the two calls, so the pause itself takes no game time.
  static void PauseAndReturn() {
    engine::World::SendApplicationPause(true);
    engine::World::SendApplicationPause(false);
  }
  engine::JsonValue appOpen;
};

}  // namespace

TEST_F(AppOpenAdsTests, AtStartTheFirstLoadedAdIsShownAndTheNextOneLoaded) {
  Start();
  ASSERT_NE(engine::GameObject::Find("[HalvoraAppOpenAds]"), nullptr);
  // Long enough for a whole cycle of load, show and close plus the second load; the exact event
  // list below needs the run to end after that load and before any further event.
  world->RunSeconds(3.5);
  EXPECT_EQ(AppOpenEvents(),
            (std::vector<std::string>{"appopen_fetch", "appopen_loaded", "waterfall_info_appopen_loaded", "appopen_start",
                                      "appopen_shown", "appopen_paid", "appopen_closed", "appopen_fetch",
                                      "appopen_loaded", "waterfall_info_appopen_loaded"}));
  EXPECT_THAT(AppOpenShows(), ::testing::ElementsAre("app_start"));
  EXPECT_TRUE(HalvoraAppOpenAds::AppOpenAdShownOrSkipped());

  const SentEvent start = Named("appopen_start").at(0);
  EXPECT_EQ(start.body["placement"], "app_start");
  EXPECT_EQ(start.body["context"], "app_start");
  EXPECT_EQ(start.body["batch_mode"], false);
  EXPECT_EQ(Named("appopen_fetch").at(0).body["batch_mode"], true);
  EXPECT_EQ(Named("appopen_shown").at(0).body["ad_network"], "DesktopAds");
  // The spaces before app_start and ao-unit are part of the expected text. Only the start of the
  // context is compared, so whatever follows the ad unit is left open.
  EXPECT_THAT(Named("appopen_closed").at(0).body["context"].get<std::string>(),
              ::testing::StartsWith(R"({"placement": " app_start", "network": "DesktopAds", "ad_unit_identifier": " ao-unit")"));
  ASSERT_EQ(FakeAttribution::AdRevenues().size(), 0u);  // the attribution SDK is not configured here
}

TEST_F(AppOpenAdsTests, StaysOffWhenDisabledNoAdsOrUnreadable) {
  struct Case {
    const char* name;
    engine::JsonValue data;
    bool noAds;
    // The expected AppOpenAdShownOrSkipped() after the run: true when readable data or the no-ads
    // switch rules the ad out, false when the data is missing or cannot be parsed.
    bool skipped;
  };
  const std::vector<Case> cases = {
      {"disabled", engine::JsonValue::parse(R"({"enabled": false, "adUnitId": "ao-unit"})"), false, true},
      {"no ads", engine::JsonValue::parse(R"({"enabled": true, "adUnitId": "ao-unit"})"), true, true},
      {"missing", engine::JsonValue(""), false, false},
      {"unreadable", engine::JsonValue("{not json"), false, false},
  };
  for (const Case& c : cases) {
    // The framework runs SetUp() once per test, so each case repeats it. It also resets appOpen,
    // which is why the case's data is assigned after it.
    SetUp();
    appOpen = c.data;
    if (c.noAds) {
      HalvoraSpace::HalvoraSavedSettings saved;
      saved.noads = true;
      // The switch has to be on disk before Start(); this case's ad data is otherwise enabled, so
      // the saved flag alone must keep the ads off.
      ASSERT_TRUE(engine::Files::WriteAtomic(SettingsPath(), engine::Json::ToJson(saved)));
    }
    Start();
    world->RunSeconds(5);
    EXPECT_NE(engine::GameObject::Find("[HalvoraAppOpenAds]"), nullptr) << c.name;
    EXPECT_TRUE(FakeNetwork::LoadTimes(AdFormat::AppOpen, "ao-unit").empty()) << c.name;
    EXPECT_TRUE(AppOpenEvents().empty()) << c.name;
    EXPECT_EQ(HalvoraAppOpenAds::AppOpenAdShownOrSkipped(), c.skipped) << c.name;
  }
}

TEST_F(AppOpenAdsTests, AReturnShowsAtMostOncePerPauseDelayAndNotDuringAnotherAd) {
  appOpen["onPauseEnabled"] = true;
  appOpen["onPauseDelay"] = 30;
  Start();
  world->dt = 0.05;
  world->RunSeconds(4);  // start show over, the next ad loaded
  const double t0 = engine::Time::timeAsDouble();
  // With a delay of 30, the return at 0 shows an ad, the one at 10 comes too soon, and the one at
  // 31 shows again. The start show a few seconds earlier does not hold back the first return.
  for (double at : {0.0, 10.0, 31.0}) {
    RunToGameTime(t0 + at);
    PauseAndReturn();
    world->RunSeconds(3);  // shown and closed, the next one loaded
  }
  EXPECT_THAT(AppOpenShows(), ::testing::ElementsAre("app_start", "app_pause", "app_pause"));
  EXPECT_EQ(Named("appopen_start").back().body["placement"], "app_pause");

  // Coming back while an interstitial is on screen (paid, not hidden) shows nothing.
  RunToGameTime(t0 + 70);
  // The last app-open show was at about 31, so at 70 the 30 second delay has passed and only the
  // interstitial can be what blocks the show.
  ASSERT_TRUE(HalvoraAds::ShowInterstitial("int_level_completed", nullptr));
  world->RunSeconds(0.5);
  PauseAndReturn();
  world->RunSeconds(3);
  EXPECT_EQ(AppOpenShows().size(), 3u);
  RunToGameTime(t0 + 110);
  PauseAndReturn();
  // Checked without running another frame, so the show must be requested within the return from
  // pause itself.
  EXPECT_EQ(AppOpenShows().size(), 4u);
}

TEST_F(AppOpenAdsTests, AnInterstitialCloseShowsAnAppOpenAdWhenAsked) {
  appOpen["afterInterstitial"] = true;
  Start();
  world->RunSeconds(4);
  ASSERT_TRUE(HalvoraAds::ShowInterstitial("int_level_completed", nullptr));
  ASSERT_TRUE(world->RunUntil([] { return !HalvoraAds::interstitialShowing; }, 600));
  // No frames run after interstitialShowing clears, so the app-open show must already have been
  // requested by then.
  EXPECT_THAT(AppOpenShows(), ::testing::ElementsAre("app_start", "after_interstitial"));
  EXPECT_EQ(Named("appopen_start").back().body["context"], "after_interstitial");
}

TEST_F(AppOpenAdsTests, FailedLoadsAreRetriedAfterDoublingDelaysUpToAMinute) {
  UnitScript fail;
  fail.fill = false;
  // With no latency a failure arrives at once, so the gap between two loads is the retry delay
  // alone.
  fail.loadLatency = 0;
  FakeNetwork::SetScript("ao-unit", fail);
  Start();
  world->dt = 0.1;
  world->RunSeconds(200);
  const std::vector<double> loads = FakeNetwork::LoadTimes(AdFormat::AppOpen, "ao-unit");
  const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};  // the exponent stops at 6
  // Seven gaps need eight loads. The gaps add up to 190 seconds, which fits in the 200 seconds
  // run.
  ASSERT_GE(loads.size(), expected.size() + 1);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.25) << i;
  EXPECT_EQ(Count("appopen_not_loaded"), static_cast<int>(loads.size()));
  EXPECT_EQ(Named("appopen_not_loaded").at(0).body["batch_mode"], false);
  EXPECT_FALSE(HalvoraAppOpenAds::Instance()->appOpenAdLoaded);
}

TEST_F(AppOpenAdsTests, ADisplayFailureLoadsTheNextAd) {
  UnitScript fails;
  fails.displayFails = true;
  FakeNetwork::SetScript("ao-unit", fails);
  Start();
  world->RunSeconds(3);
  EXPECT_THAT(AppOpenShows(), ::testing::ElementsAre("app_start"));
  // One fetch at the start and one after the failed display. The second ad stays ready because the
  // failed start show is not tried again.
  EXPECT_EQ(Count("appopen_fetch"), 2);
  EXPECT_TRUE(engine::mediation::Mediation::IsAdReady(AdFormat::AppOpen, "ao-unit"));
}
