// Event bodies, the facade's reports and contexts, the no-ads switch and the ads seam.
#include <gmock/gmock.h>

#include "platform/engine/Files.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "publisher_sdk/HalvoraDebug.h"
#include "publisher_sdk/HalvoraPlatformManager.h"
#include "tests/publisher_sdk/SdkFixture.h"

using namespace sdktest;
using HalvoraSpace::HalvoraDebug;
using HalvoraSpace::HalvoraPlatformManager;
using HalvoraSpace::IHalvoraAds;

namespace {

// Exercises the SDK's static facade and manager, reading the results from the calls recorded by a
// fake Java bridge and from the settings file on disk. The SDK is started before each test and the
// calls recorded so far are dropped, so exact event counts begin at zero. Level, stage and
// campaign live in shared static state, which is how a value set by one call shows up in the body
// of a later event.
class EventsTests : public SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    ASSERT_TRUE(StartSdk());
    FakeJava::ClearCalls();
  }
  // Reads the file rather than the settings in memory, so a match proves the value was written
  // out. A missing or unparsable file gives a default value instead of an error.
  engine::JsonValue SavedFile() const {
    return engine::Json::Parse(engine::Files::ReadText(SettingsPath()).value_or("")).value_or(engine::JsonValue());
  }
};

}  // namespace

TEST_F(EventsTests, TheBodyHoldsEveryFieldInOrder) {
  HalvoraManager::halvoraSavedSettings.level = 3;
  HalvoraManager::halvoraSavedSettings.stage = 1;
  HalvoraManager::campaign = "camp";
  Halvora::SendEvent("x", "ctx");
  const FakeJava::Call call = FakeJava::CallsTo("SendEvent").at(0);
  EXPECT_EQ(Text(call.args[0]), "x");
  EXPECT_EQ(Text(call.args[2]), "");
  // Compared as raw text because parsing would lose the order of the fields. Adding, renaming or
  // moving a field changes this string.
  EXPECT_EQ(Text(call.args[1]),
            R"({"level":3,"stage":1,"context":"ctx","app_ver":"1.0.0","device":"Linux Desktop","device_id":"dev-1",)"
            R"("device_idfa":")" + FakeJava::advertisingId +
                R"(","device_os":")" + HalvoraManager::deviceOS +
                R"(","source":"","campaign":"camp","creative":"","tracker":"","external_device_id":"",)"
                R"("source_app_id":"","placement":"","ad_network":"","network_placement_id":"","revenue":0,)"
                R"("install_store":"com.android.vending","batch_mode":true})");

  // Ad events: revenue -1 reads 0, a real revenue passes, batch mode as given.
  HalvoraManager::SendAdEvent("int_paid", "p", "net", "np", -1, "c", false);
  HalvoraManager::SendAdEvent("rew_paid", "p", "net", "np", 0.0125, "c", false);
  std::vector<SentEvent> events = Events();
  // The plain event "x" from above and the two ad events.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].body["revenue"], 0);
  EXPECT_EQ(events[1].body["batch_mode"], false);
  EXPECT_EQ(events[1].body["ad_network"], "net");
  EXPECT_EQ(events[1].body["network_placement_id"], "np");
  EXPECT_DOUBLE_EQ(events[2].body["revenue"].get<double>(), 0.0125);
  // Plain and ad events share one layout of 20 fields; those that do not apply are sent empty or
  // zero rather than left out.
  for (const SentEvent& e : events) EXPECT_EQ(e.body.size(), 20u);

  // No name, no event.
  Halvora::SendEvent("", "ctx");
  HalvoraManager::SendFPSEvent("", 0, 0, "[1]");
  // Both senders drop an event without a name, so the count stays at three.
  EXPECT_EQ(Events().size(), 3u);
}

TEST_F(EventsTests, HandBuiltContextsAreExactAndEscaped) {
  Halvora::SoftIncome(100, 1500, "currency_income_shop");
  EXPECT_EQ(LastEvent().name, "soft_income");
  EXPECT_EQ(LastEvent().body["context"], R"({"amount":100,"total":1500,"place":"currency_income_shop"})");
  // A negative amount and a zero total pass through unchanged, while the quote and the backslash
  // in the place must be escaped.
  Halvora::SoftOutcome(-5, 0, "a\"b\\c");
  EXPECT_EQ(LastEvent().name, "soft_outcome");
  EXPECT_EQ(LastEvent().body["context"], R"({"amount":-5,"total":0,"place":"a\"b\\c"})");
  // The context is itself valid JSON holding the value as given.
  EXPECT_EQ(engine::JsonValue::parse(LastEvent().body["context"].get<std::string>())["place"], "a\"b\\c");
  Halvora::HardIncome(1, 2, "x");
  EXPECT_EQ(LastEvent().name, "hard_income");
  Halvora::HardOutcome(1, 2, "x");
  EXPECT_EQ(LastEvent().name, "hard_outcome");

  Halvora::SendEventPromoShow("Other", "menu");
  EXPECT_EQ(LastEvent().name, "promo_show");
  EXPECT_EQ(LastEvent().body["placement"], "menu");
  EXPECT_EQ(LastEvent().body["context"], R"({"promo_target_app_name":"Other"})");
  // A raw line break is not allowed inside a JSON string, so the parse below succeeds only if the
  // newline was escaped as well as the quotes.
  Halvora::SendEventPromoClick("Space \"Cats\"\n", "tile");
  EXPECT_EQ(LastEvent().name, "promo_click");
  EXPECT_EQ(engine::JsonValue::parse(LastEvent().body["context"].get<std::string>())["promo_target_app_name"],
            "Space \"Cats\"\n");
}

TEST_F(EventsTests, GameLoadTimeOncePerProcess) {
  HalvoraManager::gameStartCount = 3;
  FakeJava::startTimestamp = 988;
  // The clock is set 1000 seconds after the Unix epoch and the start stamp is 988, which gives the
  // load time of 12 expected below.
  engine::WallClock::SetUtcNow(engine::WallClock::UnixEpochTicks + 1000 * engine::WallClock::TicksPerSecond);
  Halvora::LogGameLoadTime();
  Halvora::LogGameLoadTime();
  std::vector<SentEvent> events = Events();
  // The second call adds neither an event nor a crash key.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "game_start");
  // Both numbers are sent as strings, and the space before 12 belongs to the expected text.
  EXPECT_EQ(events[0].body["context"], R"({"load_time": " 12","session_nr": "3"})");
  EXPECT_EQ(CrashKeys(), (std::vector<std::string>{"game_start="}));
}

TEST_F(EventsTests, LevelAndStageReportsKeepTheSavedPlace) {
  Halvora::LevelStart(7, "lc");
  EXPECT_EQ(CrashKeys(), (std::vector<std::string>{"level_start=7"}));
  EXPECT_EQ(LastEvent().name, "level_start");
  EXPECT_EQ(LastEvent().body["level"], 7);
  EXPECT_EQ(LastEvent().body["stage"], 0);
  EXPECT_EQ(LastEvent().body["context"], "lc");
  EXPECT_EQ(SavedFile()["level"], 7);
  EXPECT_TRUE(HalvoraManager::_level_started);

  Halvora::StageStart(7, 2, "");
  EXPECT_EQ(LastEvent().name, "stage_start");
  EXPECT_EQ(SavedFile()["stage"], 2);
  // This call takes no level or stage, so the 7 and 2 in its body come from the place saved by the
  // earlier starts.
  Halvora::SoftIncome(1, 1, "p");
  EXPECT_EQ(LastEvent().body["level"], 7);
  EXPECT_EQ(LastEvent().body["stage"], 2);

  Halvora::StageComplete(7, 2, "");
  EXPECT_EQ(LastEvent().name, "stage_complete");
  Halvora::StageFail(7, 3, "");
  EXPECT_EQ(LastEvent().name, "stage_fail");
  // Failing stage 3 leaves the saved stage at 2: starting a stage moves the saved place, failing
  // one does not.
  EXPECT_EQ(SavedFile()["stage"], 2);
  Halvora::LevelFail(7, "");
  EXPECT_EQ(LastEvent().name, "level_fail");
  // LevelStart raises this flag, and both LevelFail and LevelComplete lower it.
  EXPECT_FALSE(HalvoraManager::_level_started);

  // The bridge's level-end milestone only at the level the remote settings name.
  HalvoraRemoteConfig::gameSettings.firebase_level_end = 5;
  HalvoraRemoteConfig::gameSettings.adjust_level_end = 5;
  Halvora::LevelStart(4, "");
  Halvora::LevelComplete(4, "");
  EXPECT_TRUE(FakeJava::CallsTo("firebaseLevelEnd").empty());
  // Level 5 was never started here, yet its completion is reported with its own level number and
  // the milestone is sent.
  Halvora::LevelComplete(5, "");
  EXPECT_EQ(LastEvent().name, "level_complete");
  EXPECT_EQ(LastEvent().body["level"], 5);
  // Stage 2 was saved earlier in this test, so a 0 here shows that the stage was reset along the
  // way.
  EXPECT_EQ(LastEvent().body["stage"], 0);
  ASSERT_EQ(FakeJava::CallsTo("firebaseLevelEnd").size(), 1u);
  EXPECT_EQ(FakeJava::CallsTo("firebaseLevelEnd")[0].args, (std::vector<JavaValue>{int64_t{5}}));
  EXPECT_FALSE(HalvoraManager::_level_started);
}

TEST_F(EventsTests, NoAdsIsSavedAndRefusesInterstitialsWithOneCallback) {
  Halvora::NoAds();
  EXPECT_TRUE(Halvora::noAds());
  EXPECT_EQ(SavedFile()["noads"], true);
  int calls = 0;
  // The refusal still runs the callback, so a game that waits for the ad to close before going on
  // is not left hanging.
  EXPECT_FALSE(Halvora::ShowInterstitial("int_level_completed", [&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Halvora::InterstitialAvailable("int_level_completed"));
  EXPECT_FALSE(Halvora::ShowInterstitial("int_level_completed"));
}

// No ads object is plugged in here, so the facade itself has to answer. The closing callback and
// the reward callback must run before the calls return, the latter with false.
TEST_F(EventsTests, WithoutAdsEveryRequestIsAnsweredAtOnce) {
  int closed = 0;
  EXPECT_FALSE(Halvora::ShowInterstitial(HalvoraConfig::INT_LEVEL_FAILED, [&] { ++closed; }));
  EXPECT_EQ(closed, 1);
  std::vector<bool> rewarded;
  Halvora::ShowRewarded(HalvoraConfig::REW_REVIVE, [&](bool earned) { rewarded.push_back(earned); });
  EXPECT_EQ(rewarded, (std::vector<bool>{false}));
  EXPECT_FALSE(Halvora::RewardedAvailable(HalvoraConfig::REW_REVIVE));
  Halvora::RewardedButtonActive(HalvoraConfig::REW_REVIVE);
  // The button event depends on availability: rew_nofill when no rewarded ad can be had, rew_pre
  // when the ads object says there is one.
  EXPECT_EQ(LastEvent().name, "rew_nofill");
  EXPECT_EQ(LastEvent().body["placement"], "rew_revive");
  EXPECT_EQ(LastEvent().body["context"], "rew_revive");
  EXPECT_EQ(LastEvent().body["batch_mode"], true);
  Halvora::ShowBanner();
  Halvora::HideBanner();
  // The extra frames would reveal a callback that is delivered a second time later on.
  world->RunFrames(5);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewarded.size(), 1u);
}

TEST_F(EventsTests, AdsPlugInBehindTheFacade) {
  // Writes a mark for each call that gets through the facade, with a question mark for
  // availability queries, so one list shows both what was forwarded and in what order.
  // ShowInterstitial ignores its callback, while ShowRewarded reports a reward at once.
  struct RecordingAds : IHalvoraAds {
    // Not owned: the vector belongs to the test, because the facade takes ownership of this object
    // and the marks must remain readable from outside it.
    std::vector<std::string>* log;
    explicit RecordingAds(std::vector<std::string>* log) : log(log) {}
    void Init() override { log->push_back("init"); }
    bool InterstitialAvailable(const std::string& p) override {
      log->push_back("int? " + p);
      return true;
    }
    bool ShowInterstitial(const std::string& p, std::function<void()>) override {
      log->push_back("int " + p);
      return true;
    }
    bool RewardedAvailable(const std::string& p) override {
      log->push_back("rew? " + p);
      return true;
    }
    void ShowRewarded(const std::string& p, std::function<void(bool)> done) override {
      log->push_back("rew " + p);
      done(true);
    }
    void ShowBanner() override { log->push_back("banner"); }
    void HideBanner() override { log->push_back("hide"); }
    void StopBannerAutoRefresh() override { log->push_back("stop"); }
    void StartBannerAutoRefresh() override { log->push_back("start"); }
  };
  std::vector<std::string> log;
  Halvora::SetAds(std::make_unique<RecordingAds>(&log));
  EXPECT_TRUE(Halvora::InterstitialAvailable("a"));
  EXPECT_TRUE(Halvora::ShowInterstitial("a", nullptr));
  Halvora::RewardedButtonActive("r");
  EXPECT_EQ(LastEvent().name, "rew_pre");
  bool earned = false;
  Halvora::ShowRewarded("r", [&](bool e) { earned = e; });
  Halvora::ShowBanner();
  Halvora::StopBannerAutoRefresh();
  Halvora::StartBannerAutoRefresh();
  Halvora::NoAds();  // hides the banner; interstitials no longer reach the ads
  int calls = 0;
  EXPECT_FALSE(Halvora::ShowInterstitial("b", [&] { ++calls; }));
  EXPECT_FALSE(Halvora::InterstitialAvailable("b"));
  EXPECT_TRUE(Halvora::RewardedAvailable("r"));
  // The recorder never calls interstitial callbacks, so this single call comes from the facade's
  // own refusal.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(earned);
  // The first "rew? r" comes from RewardedButtonActive and the last from the query after NoAds(),
  // which shows that rewarded ads outlive the switch. There is no "init", since plugging the
  // object in does not call Init(), and no "b", since those requests stopped at the facade.
  EXPECT_EQ(log, (std::vector<std::string>{"int? a", "int a", "rew? r", "rew r", "banner", "stop", "start", "hide",
                                           "rew? r"}));
  // Unplugs the recorder while the log it points to still exists; the vector is local to this
  // test.
  Halvora::SetAds(nullptr);
  EXPECT_FALSE(Halvora::RewardedAvailable("r"));
}

TEST_F(EventsTests, ExceptionsAreReportedAtMostOncePerFiveSeconds) {
  // The reporter listens to the log; exceptions at real times 3, 10, 13 and 16 s.
  std::vector<double> reportedAt;
  for (double at : {3.0, 10.0, 13.0, 16.0}) {
    world->RunUntil([&] { return engine::Time::unscaledTimeAsDouble() >= at; });
    const size_t before = Events().size();
    HalvoraDebug::LogCallback(engine::LogEntry{engine::LogType::Exception, "boom at " + std::to_string(at)});
    HalvoraDebug::LogCallback(engine::LogEntry{engine::LogType::Error, "not an exception"});
    if (Events().size() > before) reportedAt.push_back(at);
  }
  // The exception at 3 falls within the first five seconds and is dropped, as if a report had been
  // made at time zero. The one at 10 is sent, 13 is only 3 seconds later and is dropped, and 16 is
  // 6 seconds after the last report and is sent.
  EXPECT_EQ(reportedAt, (std::vector<double>{10.0, 16.0}));
  const SentEvent e = LastEvent();
  EXPECT_EQ(e.name, "engine_exception");
  const engine::JsonValue report = engine::JsonValue::parse(e.body["context"].get<std::string>());
  // std::to_string prints a double with six decimals, hence 16.000000.
  EXPECT_EQ(report["exception"], "boom at 16.000000");
  EXPECT_TRUE(report.contains("scene"));
  // The entry was built without a stack trace; the key is still present, with an empty value.
  EXPECT_EQ(report["stackTrace"], "");
}

TEST_F(EventsTests, ABrokenBridgeDoesNotBreakTheCaller) {
  // Replaces the bridge method with one that throws, so every event sent from here on fails.
  FakeJava::SetMethod(FakeJava::HalvoraJava, "SendEvent",
                      [](const std::vector<JavaValue>&) -> JavaValue { throw engine::bridge::JavaException("down"); });
  Halvora::LevelStart(2, "");
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "SendEvent level_start failed: down"));
  // Losing the event must not cost the player's progress: the level is still saved and the level
  // still counts as started.
  EXPECT_EQ(SavedFile()["level"], 2);
  EXPECT_TRUE(HalvoraManager::_level_started);
}
