// Interstitial, rewarded and banner ads on the fake ad network: fetch loops, pacing, placement
// switches, one callback per show request, the event sequence and contexts, the banner.
#include <gmock/gmock.h>

#include <tuple>

#include "platform/attribution/Attribution.h"
#include "platform/engine/Prefs.h"
#include "publisher_sdk/HalvoraAdContexts.h"
#include "publisher_sdk/HalvoraRemoteConfig.h"
#include "tests/publisher_sdk/AdsFixture.h"

using namespace sdktest;
using HalvoraSpace::HalvoraAdContexts;
using HalvoraSpace::HalvoraAdsPlacments;
using ::testing::ElementsAre;

namespace {

class AdsTests : public AdsFixture {
 protected:
  /// Every ad loads at once and stays 5 s on screen.
  static UnitScript Quick() {
    UnitScript s;
    s.loadLatency = 0;
    s.showSeconds = 5;
    return s;
  }
  // Static and without arguments, so they can be passed straight to RunUntil as the condition. The
  // placement "p" is in none of the lists these tests configure, and an unlisted placement counts
  // as on, so a false answer does not come from a placement switch.
  static bool IntReady() { return HalvoraAds::InterstitialAvailable("p"); }
  static bool RewReady() { return HalvoraAds::RewardedAvailable("p"); }
};

// Gaps between neighbouring times: {0, 5, 15} gives {5, 10}. The loop starts at the second entry,
// so an empty list or a single time gives an empty result.
std::vector<double> Intervals(const std::vector<double>& times) {
  std::vector<double> out;
  for (size_t i = 1; i < times.size(); ++i) out.push_back(times[i] - times[i - 1]);
  return out;
}

}  // namespace

TEST_F(AdsTests, FetchLoopsWaitFiveSecondsMoreAfterEachFailureUpToThirtyFiveForGood) {
  UnitScript fail = Quick();
  fail.fill = false;
  FakeNetwork::SetScript("int-unit", fail);
  FakeNetwork::SetScript("rew-unit", fail);
  StartAds();
  world->dt = 0.1;
  // The ten waits add up to 5 + 10 + 15 + 20 + 25 + 30 + 4 * 35 = 245 s, so 250 s holds eleven
  // loads and the next one, at 280 s, stays outside. Running past that would add an eleventh wait
  // and break the size check.
  world->RunSeconds(250);

  const std::vector<double> expected = {5, 10, 15, 20, 25, 30, 35, 35, 35, 35};
  for (auto [format, unit] : {std::pair{AdFormat::Interstitial, "int-unit"}, std::pair{AdFormat::Rewarded, "rew-unit"}}) {
    const std::vector<double> waits = Intervals(FakeNetwork::LoadTimes(format, unit));
    ASSERT_EQ(waits.size(), expected.size()) << unit;
    // A wait can end only on a frame, so the 0.1 s step may add up to one step; the 0.15 s
    // tolerance covers that and still tells the 5 s stages apart.
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], 0.15) << unit << " wait " << i;
  }
  // Every fetch is reported, and so is every failure with its waterfall.
  EXPECT_EQ(Count("int_fetch"), 11);
  EXPECT_EQ(Count("int_not_loaded"), 11);
  EXPECT_EQ(Count("rew_not_loaded"), 11);
  const SentEvent notLoaded = Named("int_not_loaded").at(0);
  EXPECT_EQ(notLoaded.body["context"],
            R"({"error_info": "No fill", "waterfall_info_name": " Desktop Waterfall", "waterfall_info_latency": "0" })");
  EXPECT_EQ(notLoaded.body["batch_mode"], false);
  EXPECT_EQ(Named("waterfall_info_int_not_loaded").at(0).body["context"],
            R"([{"network_name":"DesktopAds","ad_load_state":"AdFailedToLoad", "latency":"0", "error_code":"NoFill", "error_message":"No fill"}])");

  // A success does not bring the short waits back: after the next close the load waits 35 s.
  FakeNetwork::SetScript("int-unit", Quick());
  ASSERT_TRUE(world->RunUntil(IntReady, 400));
  ASSERT_TRUE(HalvoraAds::ShowInterstitial("p", nullptr));
  ASSERT_TRUE(world->RunUntil([] { return !HalvoraAds::interstitialShowing; }, 100));
  const double closedAt = engine::Time::unscaledTimeAsDouble();
  world->RunSeconds(36);
  EXPECT_NEAR(FakeNetwork::LoadTimes(AdFormat::Interstitial, "int-unit").back() - closedAt, 35, 0.15);
}

TEST_F(AdsTests, InterstitialPacingAfterStartBetweenAdsAndAfterRewarded) {
  config["ad_config"] = {{"after_first_start", 60}, {"after_start", 30},           {"between_interstitial", 35},
                         {"between_interstitial_array", {20, 40}},                {"after_rewarded", 45}};
  FakeNetwork::SetDefaultScript(Quick());
  StartAds();
  world->dt = 0.05;
  const double t0 = HalvoraAds::gameStartTime;
  int closed = 0;
  auto show = [&] { return HalvoraAds::ShowInterstitial("int_level_completed", [&] { ++closed; }); };

  // (too early, allowed) pairs in game time after the ads started: the first install waits
  // after_first_start; then 20 s, 40 s and 35 s from each close.
  const std::vector<std::pair<double, double>> windows = {{59.8, 60.1}, {84.8, 85.3}, {129.9, 130.5}, {169.9, 170.7}};
  // Each show sets the time of the next window. Shown at 60.1 s, the first ad closes at 65.1, so
  // 20 s more gives 85.1, between 84.8 and 85.3. That one closes at 90.3, and 40 s gives 130.3;
  // the next closes at 135.5, and with the array used up between_interstitial gives 170.5.
  // Changing the 5 s on screen or one allowed time shifts the windows after it.
  for (size_t i = 0; i < windows.size(); ++i) {
    RunToGameTime(t0 + windows[i].first);
    EXPECT_FALSE(IntReady()) << i;
    const int before = closed;
    const int nofills = Count("int_nofill");
    EXPECT_FALSE(show()) << i;
    EXPECT_EQ(closed, before + 1) << i;                // refused: called back before the return
    EXPECT_EQ(Count("int_nofill"), nofills) << i;      // not a no-fill, a timing refusal
    RunToGameTime(t0 + windows[i].second);
    EXPECT_TRUE(IntReady()) << i;
    ASSERT_TRUE(show()) << i;
    EXPECT_EQ(closed, before + 1) << i;  // shown: called back only at the close
    world->RunSeconds(5.2);
    EXPECT_EQ(closed, before + 2) << i;
  }
  EXPECT_EQ(Count("int_start"), 4);
  EXPECT_EQ(engine::Prefs::GetInt("firstInstallation"), 1);
  // By now the first-install delay is spent: the saved flag is 1, and the delay asked for again
  // comes out as 30 instead of 60.
  EXPECT_FLOAT_EQ(HalvoraAds::AfterStartDelay(), 30);  // a later launch: after_start

  // A rewarded ad holds interstitials back for after_rewarded from its close.
  RunToGameTime(t0 + 215);
  // At 215 s the last interstitial, closed at about 175.7 s, is more than 35 s back, so the
  // between rule is already satisfied and the refusal below comes from the rewarded close.
  ASSERT_TRUE(RewReady());
  HalvoraAds::ShowRewarded("rew_revive", nullptr);
  world->RunSeconds(5.2);
  // Read up to 0.2 s after the real close, so the true moment of release is a little before
  // rewardedClosed + 45. The checks at 44.5 and 45.1 lie on both sides of it.
  const double rewardedClosed = engine::Time::timeAsDouble();
  RunToGameTime(rewardedClosed + 44.5);
  EXPECT_FALSE(IntReady());
  RunToGameTime(rewardedClosed + 45.1);
  EXPECT_TRUE(IntReady());
}

// Two rules can hold interstitials back: the delay counted from the start and the one counted from
// the last close. A rewarded close decides between them by whether its own release time lies
// beyond the end of the start delay. Here 65 + 45 = 110 is beyond 100, so the start delay is
// dropped and the release at 110 holds.
TEST_F(AdsTests, ARewardedCloseThatPassesTheStartRuleSwitchesToTheBetweenRule) {
  config["ad_config"] = {{"after_start", 100}, {"between_interstitial", 35}, {"after_rewarded", 45}};
  FakeNetwork::SetDefaultScript(Quick());
  StartAds();
  world->dt = 0.05;
  const double t0 = HalvoraAds::gameStartTime;
  RunToGameTime(t0 + 60);
  HalvoraAds::ShowRewarded("rew_revive", nullptr);
  world->RunSeconds(5.2);
  // Closed at about 65: game time + 45 is past the 100 s after-start delay.
  EXPECT_TRUE(HalvoraAds::_skipStartInterstitialAds);
  EXPECT_EQ(engine::Prefs::GetInt("firstInstallation"), 1);
  // At 100.5 s the start rule alone would have allowed an ad, so a refusal here shows that it no
  // longer decides.
  RunToGameTime(t0 + 100.5);
  EXPECT_FALSE(IntReady());  // the between rule now: 45 s after the rewarded close
  RunToGameTime(t0 + 110.5);
  EXPECT_TRUE(IntReady());
}

// The mirror of the test above, with the start delay raised to 200 s: 65 + 45 = 110 falls before
// 200, so the start rule stays in force and the first-install flag stays 0. after_first_start is
// absent from this configuration, and the 200 s of after_start apply even on this first launch.
TEST_F(AdsTests, ARewardedCloseThatFallsShortOfTheStartRuleKeepsTheStartRule) {
  config["ad_config"] = {{"after_start", 200}, {"between_interstitial", 35}, {"after_rewarded", 45}};
  FakeNetwork::SetDefaultScript(Quick());
  StartAds();
  world->dt = 0.05;
  const double t0 = HalvoraAds::gameStartTime;
  RunToGameTime(t0 + 60);
  HalvoraAds::ShowRewarded("rew_revive", nullptr);
  world->RunSeconds(5.2);
  // Closed at about 65: game time + 45 is not past the 200 s after-start delay.
  EXPECT_FALSE(HalvoraAds::_skipStartInterstitialAds);
  EXPECT_EQ(engine::Prefs::GetInt("firstInstallation"), 0);
  RunToGameTime(t0 + 199.5);
  EXPECT_FALSE(IntReady());
  RunToGameTime(t0 + 200.1);
  EXPECT_TRUE(IntReady());
}

// Goes through the ways an interstitial request can end: nothing loaded, placement off, too early,
// already showing, closed, display failed and no ads. In each the caller's callback runs one time,
// so code that waits on it neither hangs nor continues twice.
TEST_F(AdsTests, EveryInterstitialRequestCallsBackExactlyOnce) {
  UnitScript noFill = Quick();
  noFill.fill = false;
  FakeNetwork::SetScript("int-unit", noFill);
  config["ads_placements"] = {{{"placement", "int_off"}, {"status", "off"}, {"type", "inter"}}};
  StartAds();
  world->dt = 0.05;
  world->RunFrames(2);  // the first load has failed
  int calls = 0;
  // Makes a new callback per request, all adding to the same counter by reference, so calls is the
  // total over the requests that use it.
  auto counted = [&] { return [&] { ++calls; }; };

  // Not loaded: "int_nofill", called back at once.
  EXPECT_FALSE(HalvoraAds::ShowInterstitial("int_a", counted()));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Named("int_nofill").at(0).body["placement"], "int_a");
  EXPECT_EQ(Named("int_nofill").at(0).body["batch_mode"], true);

  FakeNetwork::SetScript("int-unit", Quick());
  ASSERT_TRUE(world->RunUntil(IntReady, 400));
  // Placement off, and the timing rule: refused at once, nothing reported.
  EXPECT_FALSE(HalvoraAds::ShowInterstitial("int_off", counted()));
  // Changed in the running configuration, since config was already handed over at the start. The
  // delay is checked anew at each request, so 1000 refuses this one, and putting back 0 allows the
  // shows further down.
  HalvoraSpace::HalvoraRemoteConfig::adsConfig.after_start = 1000;
  EXPECT_FALSE(HalvoraAds::ShowInterstitial("int_a", counted()));
  HalvoraSpace::HalvoraRemoteConfig::adsConfig.after_start = 0;
  // One call each for the empty, the switched-off and the early request. The no-fill count stays
  // at 1, because the last two were refused with an ad loaded.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Count("int_nofill"), 1);

  // Shown, then a second request while it is on screen: the second is refused at once, the
  // first is called back at the close.
  int first = 0, second = 0;
  ASSERT_TRUE(HalvoraAds::ShowInterstitial("int_a", [&] { ++first; }));
  EXPECT_FALSE(HalvoraAds::ShowInterstitial("int_b", [&] { ++second; }));
  EXPECT_EQ(second, 1);
  // 1 s is in the middle of the 5 s ad, and 1 + 4.5 = 5.5 s is past its close. second is checked
  // again afterwards, since the close must not reach the refused request's callback.
  world->RunSeconds(1);
  EXPECT_EQ(first, 0);
  world->RunSeconds(4.5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  // A display failure ends the wait and loads the next ad.
  UnitScript fails = Quick();
  // fill stays true: the ad loads and the show is accepted, then the display fails. So the request
  // returns true and its callback comes from the failure, not from a close.
  fails.displayFails = true;
  FakeNetwork::SetScript("int-unit", fails);
  ASSERT_TRUE(world->RunUntil(IntReady, 400));
  const int fetches = Count("int_fetch");
  int failed = 0;
  ASSERT_TRUE(HalvoraAds::ShowInterstitial("int_a", [&] { ++failed; }));
  world->RunSeconds(1);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Count("int_fetch"), fetches + 1);
  EXPECT_FALSE(HalvoraAds::interstitialShowing);

  // No ads: the facade refuses with one callback, nothing reaches the ads.
  ASSERT_TRUE(world->RunUntil(IntReady, 400));
  Halvora::NoAds();
  const int starts = Count("int_start");
  int refused = 0;
  EXPECT_FALSE(Halvora::ShowInterstitial("int_a", [&] { ++refused; }));
  EXPECT_FALSE(Halvora::InterstitialAvailable("int_a"));
  world->RunSeconds(6);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(Count("int_start"), starts);
}

// The rewarded callback carries whether the reward was earned, so the results are collected in
// order: the list shows the number of calls and their values together. A refused request answers
// false at once instead of staying silent.
TEST_F(AdsTests, EveryRewardedRequestCallsBackExactlyOnce) {
  UnitScript noFill = Quick();
  noFill.fill = false;
  FakeNetwork::SetScript("rew-unit", noFill);
  config["ads_placements"] = {{{"placement", "rew_off"}, {"status", "off"}, {"type", "rewarded"}}};
  StartAds();
  world->dt = 0.05;
  std::vector<bool> results;
  auto record = [&] { return [&](bool earned) { results.push_back(earned); }; };

  Halvora::ShowRewarded("rew_revive", record());  // nothing loaded
  EXPECT_THAT(results, ElementsAre(false));

  FakeNetwork::SetScript("rew-unit", Quick());
  ASSERT_TRUE(world->RunUntil(RewReady, 400));
  Halvora::ShowRewarded("rew_off", record());  // placement off
  EXPECT_THAT(results, ElementsAre(false, false));
  results.clear();

  struct Case {
    const char* name;
    bool reward;
    bool displayFails;
    std::vector<bool> expected;
  };
  // reward says whether the network grants one, displayFails whether the ad fails to open. The
  // last case sets both: a reward in the script must not count when the ad was never displayed, so
  // false is expected.
  for (const Case& c : {Case{"reward then close", true, false, {true}}, Case{"close without reward", false, false, {false}},
                        Case{"display failure", true, true, {false}}}) {
    UnitScript s = Quick();
    s.reward = c.reward;
    s.displayFails = c.displayFails;
    FakeNetwork::SetScript("rew-unit", s);
    ASSERT_TRUE(world->RunUntil(RewReady, 400)) << c.name;
    const int fetches = Count("rew_fetch");
    Halvora::ShowRewarded("rew_revive", record());
    // The empty list shows that the request was accepted and is still pending; a refusal would
    // already have added false.
    EXPECT_TRUE(results.empty()) << c.name;
    world->RunSeconds(6);
    EXPECT_EQ(results, c.expected) << c.name;
    EXPECT_EQ(Count("rew_fetch"), fetches + 1) << c.name;  // the next ad is loaded
    results.clear();
  }

  // A second request while one is on screen is refused at once; the first keeps its callback.
  FakeNetwork::SetScript("rew-unit", Quick());
  ASSERT_TRUE(world->RunUntil(RewReady, 400));
  std::vector<bool> first, second;
  Halvora::ShowRewarded("rew_revive", [&](bool e) { first.push_back(e); });
  Halvora::ShowRewarded("rew_talent", [&](bool e) { second.push_back(e); });
  EXPECT_THAT(second, ElementsAre(false));
  world->RunSeconds(6);
  EXPECT_THAT(first, ElementsAre(true));
  EXPECT_THAT(second, ElementsAre(false));

  // No ads leaves rewarded ads on.
  ASSERT_TRUE(world->RunUntil(RewReady, 400));
  Halvora::NoAds();
  EXPECT_TRUE(Halvora::RewardedAvailable("rew_revive"));
  Halvora::ShowRewarded("rew_revive", record());
  world->RunSeconds(6);
  EXPECT_THAT(results, ElementsAre(true));
}

// Walks one ad of each format from load to reload and compares names, order and payloads exactly,
// so adding, dropping or moving an event in the SDK shows up here. It runs on the network's
// default script, whose 500 ms load latency appears in the expected contexts.
TEST_F(AdsTests, OneInterstitialAndOneRewardedReportEveryStepWithItsContext) {
  config["game_settings"]["adjust_id"] = "attr-app";
  FakeAttribution::settings.attributionDelay.reset();
  StartAds();
  // After the SDK's start events: the set-up, then the two loads.
  ASSERT_TRUE(world->RunUntil([] { return IntReady() && RewReady(); }, 600));
  EXPECT_EQ(NamesSince(0), (std::vector<std::string>{"app_start", "app_store", "fcm_token", "attribution_start",
                                                     "networks_info",
                                                     "banner_init", "int_fetch", "rew_fetch", "int_loaded",
                                                     "waterfall_info_int_loaded", "rew_loaded",
                                                     "waterfall_info_rew_loaded"}));
  EXPECT_EQ(Named("networks_info").at(0).body["context"],
            R"([{"network": "DesktopAds", "AdapterVersion": "1.4.0", "SdkVersion": "2.1.0"},)"
            R"({"network": "DesktopVideo", "AdapterVersion": "0.9.2", "SdkVersion": "0.9.0"}])");
  const SentEvent loaded = Named("int_loaded").at(0);
  // No show has been requested yet, so the placement in this context is empty, unlike in the
  // impression contexts further down. revenue_cpm is the revenue of 0.0002 times 1000 impressions
  // times 100 cents, which gives 20.
  EXPECT_EQ(loaded.body["context"],
            R"({"waterfall_info_name": " Desktop Waterfall", "waterfall_info_latency": "500", "network": "DesktopAds", )"
            R"("ad_unit_identifier": " int-unit" , "network_placement":"desktop-placement", )"
            R"("creative_identifier":"desktop-creative", "placement": "", "revenue_cpm": "20"})");
  EXPECT_EQ(loaded.body["ad_network"], "DesktopAds");
  EXPECT_EQ(loaded.body["network_placement_id"], "desktop-placement");
  EXPECT_DOUBLE_EQ(loaded.body["revenue"].get<double>(), 0.0002);
  EXPECT_EQ(loaded.body["batch_mode"], false);
  EXPECT_EQ(Named("waterfall_info_rew_loaded").at(0).body["context"],
            R"([{"network_name":"DesktopAds","ad_load_state":"AdLoaded", "latency":"500", "error_code":"", "error_message":""}])");

  // Empties the record that Events() reads, which is why from is 0 and the first match by name
  // below belongs to these shows and not to the start, where int_fetch was already sent once.
  FakeJava::ClearCalls();
  const size_t from = 0;
  ASSERT_TRUE(Halvora::ShowInterstitial(HalvoraConfig::INT_LEVEL_COMPLETED, nullptr));
  world->RunSeconds(3);
  Halvora::ShowRewarded(HalvoraConfig::REW_REVIVE, nullptr);
  world->RunSeconds(3);
  // The two formats differ in order: an interstitial reports shown before paid, a rewarded ad paid
  // before shown.
  EXPECT_EQ(NamesSince(from), (std::vector<std::string>{"int_start", "int_shown", "int_paid", "int_closed", "int_fetch",
                                                        "int_loaded", "waterfall_info_int_loaded", "rew_start",
                                                        "rew_paid", "rew_shown", "rew_closed", "rew_fetch",
                                                        "rew_loaded", "waterfall_info_rew_loaded"}));

  // placement, network fields, batch mode and context of each.
  struct Expect {
    const char* name;
    const char* placement;
    bool network;
    bool batch;
    std::string context;
  };
  // The key placement occurs twice, first with a leading space in its value and later without.
  // Comparing raw text checks both, which parsing into an object could not.
  const std::string intImpression =
      R"({"placement": " int_level_completed", "network": "DesktopAds", "ad_unit_identifier": " int-unit" , )"
      R"("network_placement":"desktop-placement", "creative_identifier":"desktop-creative", )"
      R"("placement": "int_level_completed", "revenue_cpm": "20"})";
  const std::string rewImpression =
      R"({"placement": " rew_revive", "network": "DesktopAds", "ad_unit_identifier": " rew-unit" , )"
      R"("network_placement":"desktop-placement", "creative_identifier":"desktop-creative", )"
      R"("placement": "rew_revive", "revenue_cpm": "20"})";
  const std::vector<Expect> table = {
      {"int_start", "int_level_completed", false, false, "int_level_completed"},
      {"int_shown", "int_level_completed", true, false, "int_level_completed"},
      {"int_paid", "int_level_completed", true, false, intImpression},
      {"int_closed", "", true, false, intImpression},
      {"int_fetch", "", false, true, ""},
      {"rew_start", "rew_revive", false, false, "rew_revive"},
      {"rew_paid", "rew_revive", true, false, rewImpression},
      {"rew_shown", "rew_revive", true, false, "rew_revive"},
      {"rew_closed", "", true, false, rewImpression},
      {"rew_fetch", "", false, true, ""},
  };
  std::vector<SentEvent> sent = Events();
  for (const Expect& x : table) {
    auto it = std::find_if(sent.begin() + static_cast<long>(from), sent.end(),
                           [&](const SentEvent& e) { return e.name == x.name; });
    ASSERT_NE(it, sent.end()) << x.name;
    EXPECT_EQ(it->body["placement"], x.placement) << x.name;
    EXPECT_EQ(it->body["ad_network"], x.network ? "DesktopAds" : "") << x.name;
    EXPECT_DOUBLE_EQ(it->body["revenue"].get<double>(), x.network ? 0.0002 : 0) << x.name;
    EXPECT_EQ(it->body["batch_mode"], x.batch) << x.name;
    EXPECT_EQ(it->body["context"], x.context) << x.name;
  }

  // Each paid impression reaches the attribution SDK and the bridge.
  const auto& revenues = FakeAttribution::AdRevenues();
  ASSERT_EQ(revenues.size(), 2u);
  EXPECT_EQ(revenues[0].source, engine::attribution::Attribution::AdRevenueSourceMediation);
  EXPECT_EQ(revenues[0].currency, "USD");
  EXPECT_EQ(revenues[0].network, "DesktopAds");
  EXPECT_EQ(revenues[0].placement, "int_level_completed");
  EXPECT_EQ(revenues[1].placement, "rew_revive");
  const std::vector<FakeJava::Call> bridge = FakeJava::CallsTo("firebaseAdRevenue");
  ASSERT_EQ(bridge.size(), 2u);
  EXPECT_EQ(bridge[0].args, (std::vector<JavaValue>{std::string("interstitial"), 0.0002, std::string("DesktopAds"),
                                                    std::string("int-unit")}));
  EXPECT_EQ(Text(bridge[1].args[0]), "rewarded");
}

TEST_F(AdsTests, ClicksAreReportedWithTheImpressionContext) {
  UnitScript clicked = Quick();
  clicked.click = true;
  FakeNetwork::SetDefaultScript(clicked);
  StartAds();
  ASSERT_TRUE(world->RunUntil([] { return IntReady() && RewReady(); }, 100));
  ASSERT_TRUE(HalvoraAds::ShowInterstitial("int_a", nullptr));
  world->RunSeconds(6);
  HalvoraAds::ShowRewarded("rew_b", nullptr);
  world->RunSeconds(6);
  for (const auto& [name, placement, unit] : {std::tuple{"int_clicked", "int_a", "int-unit"},
                                              std::tuple{"rew_clicked", "rew_b", "rew-unit"}}) {
    ASSERT_EQ(Count(name), 1) << name;
    const SentEvent e = Named(name).at(0);
    // The placement field is empty on a click; the placement is found in the context, which has
    // the same layout as that of the paid event.
    EXPECT_EQ(e.body["placement"], "") << name;
    EXPECT_EQ(e.body["ad_network"], "DesktopAds") << name;
    EXPECT_EQ(e.body["batch_mode"], false) << name;
    EXPECT_EQ(e.body["context"], std::string(R"({"placement": " )") + placement +
                                     R"(", "network": "DesktopAds", "ad_unit_identifier": " )" + unit +
                                     R"(" , "network_placement":"desktop-placement", )"
                                     R"("creative_identifier":"desktop-creative", "placement": ")" +
                                     placement + R"(", "revenue_cpm": "20"})")
        << name;
  }
}

// A placement is on when its first entry has the status "on" exactly, or when it has no entry. So
// "On" counts as off, rew_talent takes "on" from the first of its two entries, and the unlisted
// rew_shop_lootbox is on. Both formats consult the same list, whatever the prefix of the name.
TEST_F(AdsTests, PlacementSwitchesAreExactAndTheFirstEntryCounts) {
  config["ads_placements"] = engine::JsonValue::parse(R"([
    {"placement": "rew_revive", "status": "off"}, {"placement": "int_level_failed", "status": "On"},
    {"placement": "rew_talent", "status": "on"}, {"placement": "rew_talent", "status": "off"}])");
  FakeNetwork::SetDefaultScript(Quick());
  StartAds();
  ASSERT_TRUE(world->RunUntil([] { return IntReady() && RewReady(); }, 100));
  const std::vector<std::pair<std::string, bool>> placements = {
      {"rew_revive", false}, {"int_level_failed", false}, {"rew_talent", true}, {"rew_shop_lootbox", true}};
  for (const auto& [placement, on] : placements) {
    EXPECT_EQ(HalvoraAds::RewardedAvailable(placement), on) << placement;
    EXPECT_EQ(HalvoraAds::InterstitialAvailable(placement), on) << placement;
  }
}

TEST_F(AdsTests, TheSwitchesOfTheConfigurationDecideWhatIsSetUp) {
  struct Case {
    const char* name;
    const char* patch;  // merged over the configuration
    bool interstitials, rewarded, banner, bridgeRevenue, debugger;
    const char* unit;
  };
  const std::vector<Case> cases = {
      {"defaults", "{}", true, true, true, true, false, "int-unit"},
      {"test ads", R"({"ad_config": {"test_ads": true}})", true, true, true, true, false, "testId"},
      {"no interstitials", R"({"internals": {"interstitial_enabled": false}})", false, true, true, true, false,
       "int-unit"},
      {"no rewarded", R"({"internals": {"rewarded_enabled": false}})", true, false, true, true, false, "int-unit"},
      {"no banner", R"({"internals": {"banner_enabled": false}})", true, true, false, true, false, "int-unit"},
      {"no bridge revenue", R"({"internals": {"firebase_ads_events_enabled": false}})", true, true, true, false, false,
       "int-unit"},
      {"debugger", R"({"mediation_debugger": true})", true, true, true, true, true, "int-unit"},
  };
  for (const Case& c : cases) {
    AdsFixture::SetUp();  // a new world and data folder: a first launch each time
    // A merge patch goes into nested objects key by key, so a patch of one entry in internals
    // leaves its neighbours as they were. config was rebuilt by SetUp, so no patch carries over to
    // the next case.
    config.merge_patch(engine::JsonValue::parse(c.patch));
    StartAds();
    // StartAds returns at the first load; the extra second lets the remaining set-up run and the
    // 500 ms load finish, so an interstitial is ready to show.
    world->RunSeconds(1);
    EXPECT_EQ(HalvoraAds::_interstitialAdUnits, c.unit) << c.name;
    EXPECT_EQ(Count("int_fetch") > 0, c.interstitials) << c.name;
    EXPECT_EQ(Count("rew_fetch") > 0, c.rewarded) << c.name;
    EXPECT_EQ(Count("banner_init") > 0, c.banner) << c.name;
    EXPECT_EQ(FakeNetwork::DebuggerShown(), c.debugger) << c.name;
    EXPECT_EQ(FakeNetwork::SdkKey(), HalvoraConfig::mediationKey) << c.name;
    if (c.interstitials) {
      ASSERT_TRUE(HalvoraAds::ShowInterstitial("p", nullptr)) << c.name;
      world->RunSeconds(3);
      EXPECT_EQ(FakeJava::CallsTo("firebaseAdRevenue").size(), c.bridgeRevenue ? 1u : 0u) << c.name;
    }
  }
}

TEST_F(AdsTests, NoAdsSavedAtStartSetsUpOnlyRewardedAds) {
  HalvoraSpace::HalvoraSavedSettings saved;
  saved.noads = true;
  // The settings file has to be in place before StartAds, since the saved flag decides at start
  // which formats are set up.
  ASSERT_TRUE(engine::Files::WriteAtomic(SettingsPath(), engine::Json::ToJson(saved)));
  StartAds();
  world->RunSeconds(2);
  EXPECT_EQ(Count("int_fetch"), 0);
  EXPECT_EQ(Count("banner_init"), 0);
  EXPECT_EQ(Count("rew_fetch"), 1);
  Halvora::ShowBanner();
  world->RunSeconds(1);
  // The banner was never created, so there is none to look up, rather than one that is hidden.
  EXPECT_FALSE(FakeNetwork::Banner("ban-unit").has_value());
  EXPECT_TRUE(Halvora::RewardedAvailable("rew_revive"));
}

TEST_F(AdsTests, BannerSetUpShowHideAndItsEvents) {
  Halvora::Init();
  Halvora::ShowBanner();  // asked for before the banner exists: shown once it is set up
  StartAds();
  world->RunSeconds(1);
  // A copy of the banner's state at this moment. The later checks call Banner() again, because
  // this copy does not follow the changes.
  auto banner = FakeNetwork::Banner("ban-unit");
  ASSERT_TRUE(banner.has_value());
  EXPECT_TRUE(banner->showing);
  EXPECT_EQ(banner->position, engine::mediation::BannerPosition::BottomCenter);
  EXPECT_EQ(banner->background, engine::Color::white);
  EXPECT_TRUE(HalvoraAds::bannerShowing);
  EXPECT_EQ(Named("banner_init").at(0).body["batch_mode"], true);

  // The impression: "banner_shown" then "banner_paid".
  const SentEvent shown = Named("banner_shown").at(0);
  EXPECT_EQ(shown.body["placement"], "banner");
  EXPECT_EQ(shown.body["context"], "");
  EXPECT_EQ(shown.body["batch_mode"], true);
  EXPECT_EQ(shown.body["ad_network"], "DesktopAds");
  const SentEvent paid = Named("banner_paid").at(0);
  EXPECT_EQ(paid.body["batch_mode"], false);
  // Unlike in the interstitial and rewarded impressions, there is no leading placement and the
  // remaining one is empty; banner_shown names its placement in the event's own field instead.
  EXPECT_EQ(paid.body["context"],
            R"({"network": "DesktopAds", "ad_unit_identifier": " ban-unit" , "network_placement":"desktop-placement", )"
            R"("creative_identifier":"desktop-creative", "placement": "", "revenue_cpm": "20"})");
  FakeNetwork::Click(AdFormat::Banner, "ban-unit");
  EXPECT_EQ(Named("banner_clicked").at(0).body["context"], paid.body["context"]);

  Halvora::StopBannerAutoRefresh();
  EXPECT_FALSE(FakeNetwork::Banner("ban-unit")->autoRefresh);
  Halvora::StartBannerAutoRefresh();
  EXPECT_TRUE(FakeNetwork::Banner("ban-unit")->autoRefresh);

  Halvora::HideBanner();
  EXPECT_EQ(Count("banner_hide"), 1);
  EXPECT_FALSE(FakeNetwork::Banner("ban-unit")->showing);

  // A show undone in the same frame never reaches the screen.
  Halvora::ShowBanner();
  Halvora::HideBanner();
  world->RunSeconds(1);
  EXPECT_FALSE(FakeNetwork::Banner("ban-unit")->showing);
  // Still 1: the banner was not on screen when this hide came, so no second banner_hide is sent.
  EXPECT_EQ(Count("banner_hide"), 1);

  Halvora::ShowBanner();
  world->RunSeconds(1);
  EXPECT_TRUE(FakeNetwork::Banner("ban-unit")->showing);
  Halvora::NoAds();  // hides it, and no later show gets through
  EXPECT_EQ(Count("banner_hide"), 2);
  Halvora::ShowBanner();
  world->RunSeconds(1);
  EXPECT_FALSE(FakeNetwork::Banner("ban-unit")->showing);
}

TEST_F(AdsTests, BannerLoadFailureIsReportedWithItsWaterfall) {
  UnitScript fail;
  fail.fill = false;
  FakeNetwork::SetScript("ban-unit", fail);
  StartAds();
  world->RunSeconds(1);
  const SentEvent failed = Named("banner_not_loaded").at(0);
  EXPECT_EQ(failed.body["batch_mode"], true);
  EXPECT_THAT(failed.body["context"].get<std::string>(), ::testing::StartsWith(R"({"error_info": "No fill")"));
  EXPECT_EQ(Count("waterfall_info_banner_not_loaded"), 1);
}

// The contexts are JSON carried in a string, so a quote, a backslash or a line break in a value
// would spoil them if not escaped. Parsing the context and getting the same values back checks the
// escaping and the syntax together.
TEST_F(AdsTests, ContextValuesAreEscapedAndRevenueIsPerThousandInCents) {
  UnitScript odd;
  odd.networkName = "Net\"work\\1";
  odd.creativeIdentifier = "line\nbreak";
  FakeNetwork::SetScript("int-unit", odd);
  StartAds();
  world->RunSeconds(1);
  const engine::JsonValue context = engine::JsonValue::parse(Named("int_loaded").at(0).body["context"].get<std::string>());
  EXPECT_EQ(context["network"], "Net\"work\\1");
  EXPECT_EQ(context["creative_identifier"], "line\nbreak");

  // Each text is revenue * 100000, a thousand impressions in cents: 0.0125 gives 1250, and
  // 0.00001234 gives 1.234 without trailing zeros. 1e-10 gives 1e-5, which is written with a
  // capital E and a two-digit exponent.
  const std::vector<std::pair<double, std::string>> cpm = {
      {0.0002, "20"}, {0.0125, "1250"}, {0.00001234, "1.234"}, {0, "0"}, {1e-10, "1E-05"}};
  for (const auto& [revenue, text] : cpm) EXPECT_EQ(HalvoraAdContexts::RevenueCpm(revenue), text) << revenue;
}
