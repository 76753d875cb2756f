/*
 * Runs the SDK's start-up against the fake Java side and checks it through the recorded bridge
 * calls, the log, the preferences and the settings file. Stored files, preferences and fake
 * answers are put in place before Init, because the start-up reads them as it goes. StartSdk steps
 * frames until HalvoraManager::initialized is set; tests that look at the time before that call
 * Init and step the world themselves. Some tests build a second world in the same data folder,
 * which clears the SDK's static state but keeps what was saved. The later tests cover what runs
 * after the start: the ping, the return from the background and the rounding of timestamps.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "tests/publisher_sdk/SdkFixture.h"
#include "tests/support/RawPrefs.h"

using namespace sdktest;
using engine::bridge::JavaException;

namespace {

/// Every bridge call as one line: crash keys with their values, events by name.
std::vector<std::string> Trace() {
  std::vector<std::string> out;
  // The list follows the order of the calls, which is what lets a test compare a whole start-up at
  // once. Event bodies are left out because they hold values that vary, such as the load time.
  for (const FakeJava::Call& c : FakeJava::Calls()) {
    if (c.member == "crashlyticsCustomKey") {
      out.push_back("key " + Text(c.args[0]) + "=" + Text(c.args[1]));
    } else if (c.member == "SendEvent") {
      out.push_back("event " + Text(c.args[0]));
    } else {
      out.push_back(c.member);
    }
  }
  return out;
}

class StartupTests : public SdkFixture {};

}  // namespace

TEST_F(StartupTests, FirstLaunchRunsTheStartUpInOrder) {
  // No frame has run when Init returns, so the checks up to the next RunUntil cover only what Init
  // does by itself.
  Halvora::Init();
  // Before the first frame: the launch counted, "[Halvora]" made, the settings file written
  // with the new device id.
  EXPECT_EQ(engine::Prefs::GetInt("halvora_game_start_count"), 1);
  EXPECT_EQ(HalvoraManager::gameStartCount, 1);
  ASSERT_NE(engine::GameObject::Find("[Halvora]"), nullptr);
  EXPECT_TRUE(HalvoraManager::instance);
  std::optional<std::string> file = engine::Files::ReadText(SettingsPath());
  ASSERT_TRUE(file.has_value());
  EXPECT_THAT(*file, ::testing::HasSubstr("\"deviceId\":\"dev-1\""));
  EXPECT_FALSE(HalvoraManager::initialized);

  ASSERT_TRUE(world->RunUntil([] { return HalvoraManager::initialized; }, 600));
  // The whole list is compared, so an added, missing or moved bridge call fails the test. Consent
  // comes before the advertising id, and the bridge's own Init comes only after the remote
  // configuration step.
  EXPECT_EQ(Trace(), (std::vector<std::string>{
                         "firebaseNotifications",
                         "ShowGoogleCMPPopup",
                         "determineAdvertisingInfo",
                         "key app_init=",
                         "key remote_config_init=",
                         "Init",
                         "key adjust_init=",
                         "getInstallStore",
                         "key app_start=",
                         "event app_start",
                         "event app_store",
                         "getFcmTokeForHalvoraAnalytic",
                         "event fcm_token",
                     }));
  const FakeJava::Call init = FakeJava::CallsTo("Init").at(0);
  EXPECT_EQ(Text(init.args[0]), HalvoraManager::appToken);
  EXPECT_EQ(Text(init.args[1]), HalvoraConfig::gameId);
  EXPECT_EQ(HalvoraManager::appToken.size(), 36u);
  EXPECT_EQ(HalvoraConfig::gameId.size(), 36u);

  std::vector<SentEvent> events = Events();
  ASSERT_EQ(events.size(), 3u);
  // The load time differs from run to run, so only its form is checked; MatchesRegex has to match
  // the entire string.
  EXPECT_THAT(events[0].body["context"].get<std::string>(),
              ::testing::MatchesRegex("16-05-2024; Load time: [0-9]+ms"));
  EXPECT_EQ(events[1].body["context"], "com.android.vending");
  EXPECT_EQ(events[2].body["context"], "fcm-desktop-token");
  for (const SentEvent& e : events) {
    EXPECT_EQ(e.body["device_id"], "dev-1");
    EXPECT_EQ(e.body["device_idfa"], FakeJava::advertisingId);
    EXPECT_EQ(e.body["install_store"], "com.android.vending");
    EXPECT_EQ(e.body["app_ver"], "1.0.0");
    EXPECT_EQ(e.body["batch_mode"], true);
    // The frame rate list belongs to the ping events; other events send it empty.
    EXPECT_EQ(e.fps, "");
  }

  // No configuration server in the settings: the embedded configuration is in force.
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "Local GameConfig for version 1.0.0 not found"));
  // These errors are expected: the fetch is tried without a server, fails and is logged, and the
  // start-up still completes.
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "[REMOTECONFIG] 1st remote config error: "));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Problem with getting 1st remote config."));
  EXPECT_EQ(HalvoraRemoteConfig::adsInternalSettings.banner_id, "banner-unit");
  EXPECT_EQ(HalvoraManager::remoteConfig.AppOpenAdsData, "{\"enabled\":false}");
  EXPECT_TRUE(HalvoraManager::remoteConfig.NotificationEnabled);
  EXPECT_FALSE(Halvora::debug());
  EXPECT_TRUE(HalvoraRemoteConfig::initialized);
  // Neither the token nor the key ever reach the log.
  for (const engine::LogEntry& line : engine::Debug::Lines()) {
    EXPECT_EQ(line.text.find(HalvoraManager::appToken), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(HalvoraConfig::mediationKey), std::string::npos) << line.text;
  }
}

TEST_F(StartupTests, ASecondInitDoesNothingAndTheCounterGoesOn) {
  // Four earlier launches. The three Init calls below must count as one more, giving 5 and not 7.
  engine::Prefs::SetInt("halvora_game_start_count", 4);
  Halvora::Init();
  Halvora::Init();
  HalvoraManager::Init();
  EXPECT_EQ(engine::Prefs::GetInt("halvora_game_start_count"), 5);
  int halvoraObjects = 0;
  for (engine::GameObject* root : engine::SceneManager::PersistentScene().GetRootGameObjects()) {
    // The comparison adds 1 for each root object with that name, so a second Init that made
    // another object would give 2.
    halvoraObjects += root->name == "[Halvora]";
  }
  EXPECT_EQ(halvoraObjects, 1);
  EXPECT_EQ(FakeJava::CallsTo("firebaseNotifications").size(), 1u);
}

TEST_F(StartupTests, TheLaunchCounterSaturatesAndNeverGoesBackwards) {
  struct Case {
    // Written straight into the store, past the Prefs interface, so that values which do not fit
    // an int can be set up.
    const char* stored;  // SQL literal
    int count;
    // The storage type and the value as read back from the store, so a change of type would be
    // noticed too.
    const char* storedAfter;
  };
  // The first case counts up by one to the largest int. The second is already there and must not
  // wrap to a negative number. In the third the count in memory is capped at 2147483647, while the
  // stored 5000000000 is not overwritten by the smaller number.
  const Case cases[] = {
      {"2147483646", 2147483647, "integer 2147483647"},
      {"2147483647", 2147483647, "integer 2147483647"},  // the largest count stays
      {"5000000000", 2147483647, "integer 5000000000"},  // a larger stored count is left as it is
  };
  for (const Case& c : cases) {
    // Each case needs an SDK that has not started, since a repeated Init does nothing. The raw
    // value goes in after the new world is built and before Init reads it.
    world.reset();
    world = std::make_unique<engine::TestWorld>(1.0 / 60.0);
    testsupport::WriteRawPref("halvora_game_start_count", c.stored);
    Halvora::Init();
    EXPECT_EQ(HalvoraManager::gameStartCount, c.count) << c.stored;
    EXPECT_EQ(testsupport::ReadRawPref("halvora_game_start_count"), c.storedAfter) << c.stored;
  }
}

TEST_F(StartupTests, ALaunchCounterThatIsNotACountIsLoggedThenStartsAgain) {
  // A text, a fraction, a blob, a null and a negative number: one of each kind that cannot be a
  // launch count. The "-4" is an integer, so checking the type alone would let it through.
  for (const char* stored : {"'seven'", "2.5", "x'01ff'", "NULL", "-4"}) {
    world.reset();
    world = std::make_unique<engine::TestWorld>(1.0 / 60.0);
    // Without this, the error logged for the previous value would satisfy the check for the next
    // one.
    engine::Debug::ClearCapture();
    testsupport::WriteRawPref("halvora_game_start_count", stored);
    Halvora::Init();
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "\"halvora_game_start_count\"")) << stored;
    EXPECT_EQ(HalvoraManager::gameStartCount, 1) << stored;
    EXPECT_EQ(testsupport::ReadRawPref("halvora_game_start_count"), "integer 1") << stored;
  }
}

TEST_F(StartupTests, AnEmptyStoreWhereTheGameHasRunBeforeIsReported) {
  // The settings file of earlier launches, and a store file that has been emptied.
  ASSERT_TRUE(engine::Files::WriteAtomic(SettingsPath(), R"({"deviceId":"saved-id","level":7})"));
  // The store is closed before its file is emptied from outside; opening an ofstream without
  // further flags cuts the file to zero length.
  engine::Prefs::Close();
  std::ofstream(dataDir + "/prefs.db").close();
  ASSERT_TRUE(StartSdk());
  // The settings file shows that the game has run before, so an empty store means lost data. It is
  // reported, but the start goes on and the count begins again at 1.
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "progress may have been lost"));
  EXPECT_EQ(engine::Prefs::GetInt("halvora_game_start_count"), 1);
}

// The same empty store without a settings file. Only that file tells the two situations apart, so
// no loss may be reported here.
TEST_F(StartupTests, AnEmptyStoreOnAFirstLaunchIsNotAnError) {
  engine::Prefs::Close();
  std::ofstream(dataDir + "/prefs.db").close();
  ASSERT_TRUE(StartSdk());
  EXPECT_FALSE(engine::Debug::Contains(engine::LogType::Error, "progress may have been lost"));
  EXPECT_EQ(engine::Prefs::GetInt("halvora_game_start_count"), 1);
}

TEST_F(StartupTests, EventsBeforeTheEndOfStartUpAreDroppedForGood) {
  // Sent before Init, whereas the two calls after Init fall into the time when the start-up is
  // still running. Both kinds must be dropped.
  Halvora::SendEvent("too_early", "a");
  Halvora::Init();
  Halvora::LevelStart(2, "");
  Halvora::SoftIncome(1, 2, "p");
  ASSERT_TRUE(world->RunUntil([] { return HalvoraManager::initialized; }, 600));
  // Thirty more frames give an event that had been queued instead of dropped the time to show up.
  world->RunFrames(30);
  // The start events come first (the ads' own events follow them); the early ones never come.
  const std::vector<std::string> names = EventNames();
  // Must hold before the next check, which forms begin() + 3.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"app_start", "app_store", "fcm_token"}));
  EXPECT_THAT(names, ::testing::Not(::testing::Contains(::testing::AnyOf("too_early", "level_start", "soft_income"))));
  // Crash keys are not held back, and the early level start still saved its level.
  EXPECT_THAT(CrashKeys(), ::testing::Contains("level_start=2"));
  EXPECT_EQ(HalvoraManager::halvoraSavedSettings.level, 2);
  // LevelStart saved level 2 before the start event went out, so app_start already carries it
  // although the level_start event was dropped.
  EXPECT_EQ(Events()[0].body["level"], 2);
}

TEST_F(StartupTests, StartUpWaitsForTheConsentDone) {
  FakeJava::consentAnswer = "Pending";
  Halvora::Init();
  // Far more frames than a start needs once consent is given, as the 60 allowed at the end of this
  // test show.
  world->RunFrames(300);
  EXPECT_FALSE(HalvoraManager::initialized);
  EXPECT_EQ(HalvoraManager::googleCMPStatus, "Pending");
  EXPECT_TRUE(FakeJava::CallsTo("determineAdvertisingInfo").empty());
  // The answer arrives as a message to the game object named "[Halvora]". The method name has to
  // be spelled exactly as it is here, or the start-up goes on waiting.
  FakeJava::PostMessage("[Halvora]", "GooleCMPCallback", "Done");
  EXPECT_TRUE(world->RunUntil([] { return HalvoraManager::initialized; }, 60));
}

TEST_F(StartupTests, SavedSettingsAreLoadedAndACorruptFileGivesTheDefaults) {
  {
    ASSERT_TRUE(engine::Files::WriteAtomic(
        SettingsPath(), R"({"deviceId":"saved-id","source":"net","campaign":"camp","creative":"cr","tracker":"tr",)"
                        R"("externalDeviceId":"ext","sourceAppId":"app","offlineTime":12.5,"level":4,"stage":2,)"
                        R"("trackingPopupShown":false,"registeredSKAD":false,"noads":true})"));
    ASSERT_TRUE(StartSdk());
    EXPECT_EQ(HalvoraManager::deviceId, "saved-id");
    EXPECT_TRUE(HalvoraManager::noAds);
    EXPECT_EQ(HalvoraManager::source, "net");
    EXPECT_EQ(HalvoraManager::campaign, "camp");
    EXPECT_EQ(HalvoraManager::sourceAppId, "app");
    EXPECT_FLOAT_EQ(HalvoraManager::offlineTime, 12.5f);
    const SentEvent start = Events().at(0);
    EXPECT_EQ(start.body["level"], 4);
    EXPECT_EQ(start.body["stage"], 2);
    EXPECT_EQ(start.body["source"], "net");
    EXPECT_EQ(start.body["external_device_id"], "ext");
  }
  // The same start with a torn file: the error, the defaults, a fresh valid file.
  HalvoraManager::halvoraSavedSettings = {};
  // The temporary stream is flushed and closed at the end of this statement, so the torn file is
  // complete on disk before LoadSettings reads it.
  std::ofstream(SettingsPath()) << R"({"deviceId":"saved-id","sour)";
  engine::Debug::ClearCapture();
  HalvoraManager::LoadSettings();
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Halvora save file was invalid!"));
  EXPECT_EQ(HalvoraManager::halvoraSavedSettings.deviceId, "");
  EXPECT_FALSE(HalvoraManager::halvoraSavedSettings.noads);
  HalvoraManager::halvoraSavedSettings.deviceId = "new-id";
  HalvoraManager::SaveSettings();
  std::optional<engine::JsonValue> saved = engine::Json::Parse(*engine::Files::ReadText(SettingsPath()));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ((*saved)["deviceId"], "new-id");
  // A saved file holds all 13 members, the same number as in the file written at the top of this
  // test, even where they have their default values.
  EXPECT_EQ(saved->size(), 13u);
}

TEST_F(StartupTests, ACorruptSettingsFileAtStartGivesANewDeviceId) {
  // The hex escape ends at the "g" because that is not a hex digit. A word beginning with a to f
  // would be drawn into the escape and change the byte.
  std::ofstream(SettingsPath()) << "\x01garbage";
  ASSERT_TRUE(StartSdk());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Halvora save file was invalid!"));
  // With the saved id lost, the device's own identifier set by the fixture is taken and written to
  // the new file.
  EXPECT_EQ(HalvoraManager::deviceId, "dev-1");
  EXPECT_FALSE(HalvoraManager::noAds);
  std::optional<engine::JsonValue> saved = engine::Json::Parse(*engine::Files::ReadText(SettingsPath()));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ((*saved)["deviceId"], "dev-1");
}

TEST_F(StartupTests, AnUnreadableAdvertisingIdGivesTheZeroId) {
  // The field is removed at the moment the id is asked for, so the later read of IDFA fails. That
  // failure is logged as a plain line, not as an error, and the zero id stands in for the missing
  // one.
  FakeJava::SetMethod(FakeJava::HalvoraJava, "determineAdvertisingInfo", [](const std::vector<JavaValue>&) {
    FakeJava::RemoveField(FakeJava::HalvoraJava, "IDFA");
    return JavaValue{};
  });
  ASSERT_TRUE(StartSdk());
  EXPECT_EQ(HalvoraManager::deviceIDFA, "00000000-0000-0000-0000-000000000000");
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "NoSuchFieldError"));
  EXPECT_EQ(Events().at(0).body["device_idfa"], "00000000-0000-0000-0000-000000000000");
}

TEST_F(StartupTests, AFailingCheckIdfaReadGoesOnToTheIdfaRead) {
  // Only the CheckIdfa read fails here. determineAdvertisingInfo is replaced by a call that does
  // nothing, so the IDFA field keeps "early-id" and shows that the second read still took place.
  FakeJava::RemoveField(FakeJava::HalvoraJava, "CheckIdfa");
  FakeJava::SetField(FakeJava::HalvoraJava, "IDFA", std::string("early-id"));
  FakeJava::SetMethod(FakeJava::HalvoraJava, "determineAdvertisingInfo",
                      [](const std::vector<JavaValue>&) { return JavaValue{}; });
  ASSERT_TRUE(StartSdk());
  EXPECT_EQ(HalvoraManager::deviceIDFA, "early-id");
}

TEST_F(StartupTests, AFailingBridgeNeverHoldsTheGameAtStartUp) {
  for (const char* member : {"Init", "getInstallStore", "ShowGoogleCMPPopup"}) {
    FakeJava::SetMethod(FakeJava::HalvoraJava, member, [member](const std::vector<JavaValue>&) -> JavaValue {
      // The consent answer is posted before the exception is thrown; without it the start-up would
      // wait for consent, as in StartUpWaitsForTheConsentDone, and the other failures would never
      // be reached.
      if (std::string(member) == "ShowGoogleCMPPopup") FakeJava::PostMessage("[Halvora]", "GooleCMPCallback", "Done");
      throw JavaException(std::string("java.lang.RuntimeException: ") + member + " broke");
    });
  }
  // Makes every crash key fail, not just one, so each step of the start-up that sets a key meets
  // an exception.
  FakeJava::SetMethod(FakeJava::FirebaseWrapper, "crashlyticsCustomKey",
                      [](const std::vector<JavaValue>&) -> JavaValue { throw JavaException("no crash reporter"); });
  ASSERT_TRUE(StartSdk());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Init failed: java.lang.RuntimeException: Init broke"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "getInstallStore failed"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "crashlyticsCustomKey app_init failed"));
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"app_start", "app_store", "fcm_token"}));
  // The app_store event is still sent when the store cannot be read, with an empty context in
  // place of the store's name.
  EXPECT_EQ(Events()[1].body["context"], "");
}

TEST_F(StartupTests, PingEveryTwentySecondsAndAtEachLevelStateChange) {
  // A step of 0.25 has an exact binary value, so the frame times add up without rounding and each
  // second holds exactly 4 frames.
  world = std::make_unique<engine::TestWorld>(0.25);  // 4 frames per second, exact
  FakeJava::Reset();
  ASSERT_TRUE(StartSdk());
  auto pings = [] {
    std::vector<SentEvent> out;
    for (const SentEvent& e : Events())
      if (e.name == "ping") out.push_back(e);
    return out;
  };
  const double t0 = engine::Time::unscaledTimeAsDouble();  // the ping starts here
  world->RunSeconds(19.0);
  EXPECT_TRUE(pings().empty());
  world->RunSeconds(1.0);  // tick 20
  ASSERT_EQ(pings().size(), 1u);
  SentEvent first = pings()[0];
  // Tick 20 sends what was gathered before it, so the list has 19 entries and not 20.
  EXPECT_EQ(first.fps, "[4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]");  // ticks 1 to 19
  EXPECT_EQ(first.body["level"], 0);
  EXPECT_EQ(first.body["stage"], 0);
  EXPECT_EQ(first.body["context"], "");

  // A level starting between ticks 24 and 25: tick 25 sends at once, with the menu's level 0.
  world->RunUntil([&] { return engine::Time::unscaledTimeAsDouble() >= t0 + 24.5; });
  // Stage and level change between two ticks, yet the ping at tick 25 must still report 0 for
  // both, because its frame rates were gathered before the level began.
  HalvoraManager::halvoraSavedSettings.stage = 1;
  Halvora::LevelStart(3, "");
  // The small margin makes the loop run one frame past the tick, so the ping due at 25.0 has been
  // sent by the time it is counted.
  world->RunUntil([&] { return engine::Time::unscaledTimeAsDouble() >= t0 + 25.0 + 0.01; });
  ASSERT_EQ(pings().size(), 2u);
  EXPECT_EQ(pings()[1].fps, "[4,4,4,4,4]");  // ticks 20 to 24
  EXPECT_EQ(pings()[1].body["level"], 0);
  EXPECT_EQ(pings()[1].body["stage"], 0);

  // Tick 45: ticks 26 to 44, in the level.
  world->RunUntil([&] { return engine::Time::unscaledTimeAsDouble() >= t0 + 45.0 + 0.01; });
  ASSERT_EQ(pings().size(), 3u);
  EXPECT_EQ(pings()[2].fps, "[4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]");
  EXPECT_EQ(pings()[2].body["level"], 3);
  EXPECT_EQ(pings()[2].body["stage"], 1);
}

TEST_F(StartupTests, ReturningAfterTwoMinutesInTheBackgroundStartsTheBridgeAgain) {
  ASSERT_TRUE(StartSdk());
  // Kept so that the checks below count only the bridge starts caused by coming back.
  const size_t inits = FakeJava::CallsTo("Init").size();
  auto appStarts = [] {
    std::vector<SentEvent> out;
    for (const SentEvent& e : Events())
      if (e.name == "app_start") out.push_back(e);
    return out;
  };
  engine::World::SendApplicationFocus(false);
  // Moves the wall clock without running a frame, as happens while an application is in the
  // background. 119 seconds is one short of the limit, so nothing may restart.
  engine::WallClock::Shift(119 * engine::WallClock::TicksPerSecond);
  engine::World::SendApplicationFocus(true);
  EXPECT_EQ(FakeJava::CallsTo("Init").size(), inits);
  EXPECT_EQ(appStarts().size(), 1u);

  engine::World::SendApplicationPause(true);
  // Exactly 120 seconds is already enough. The pause and the return to focus are sent separately
  // to show which of them triggers the restart.
  engine::WallClock::Shift(120 * engine::WallClock::TicksPerSecond);
  engine::World::SendApplicationPause(false);
  EXPECT_EQ(appStarts().size(), 1u);  // only regaining focus restarts
  engine::World::SendApplicationFocus(true);
  EXPECT_EQ(FakeJava::CallsTo("Init").size(), inits + 1);
  ASSERT_EQ(appStarts().size(), 2u);
  // Unlike the first app_start, the one sent on return has no load time to report.
  EXPECT_EQ(appStarts()[1].body["context"], "");
}

TEST_F(StartupTests, TheHostStartHookReadsTheSettingsAndWritesTheEventsFile) {
  const std::string eventsFile = dataDir + "/events.jsonl";
  ASSERT_TRUE(FakeJava::SetEventsFile(eventsFile));
  // Starts by way of the host's hook rather than StartSdk, so the frames below are run blindly and
  // the outcome is read from the events file.
  HalvoraConfig::init();
  world->RunFrames(600);
  std::ifstream in(eventsFile);
  std::vector<std::string> names;
  // Each line must be a complete JSON object by itself, so the file can be read line by line.
  for (std::string line; std::getline(in, line);) {
    std::optional<engine::JsonValue> v = engine::Json::Parse(line);
    ASSERT_TRUE(v.has_value()) << line;
    ASSERT_TRUE((*v)["payload"].is_object()) << line;
    EXPECT_EQ((*v)["payload"].size(), 20u);
    names.push_back((*v)["event"].get<std::string>());
  }
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"app_start", "app_store", "fcm_token"}));
  EXPECT_TRUE(engine::Files::Exists(SettingsPath()));
  EXPECT_EQ(engine::Prefs::GetInt("halvora_game_start_count"), 1);
}

TEST_F(StartupTests, ANewTestWorldStartsTheSdkAfresh) {
  ASSERT_TRUE(StartSdk());
  Halvora::NoAds();
  // The SDK's statics and the record of Java calls must be cleared by the new world alone, without
  // a call to FakeJava::Reset. The data folder is not changed.
  world = std::make_unique<engine::TestWorld>();
  EXPECT_FALSE(HalvoraManager::initialized);
  EXPECT_FALSE(HalvoraRemoteConfig::initialized);
  EXPECT_FALSE(HalvoraManager::instance);
  EXPECT_FALSE(Halvora::noAds());
  EXPECT_EQ(HalvoraRemoteConfig::adsInternalSettings.banner_id, "");
  EXPECT_TRUE(FakeJava::Calls().empty());
  // The saved state is still there for the next start.
  ASSERT_TRUE(StartSdk());
  // NoAds was called in the first world, so the value can only have come from the saved settings.
  // The launch count goes from 1 to 2 for the same reason.
  EXPECT_TRUE(Halvora::noAds());
  EXPECT_EQ(engine::Prefs::GetInt("halvora_game_start_count"), 2);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"app_start", "app_store", "fcm_token"}));
}

TEST_F(StartupTests, TheTimestampRoundsToTheNearestSecondWithHalvesToEven) {
  constexpr int64_t second = engine::WallClock::TicksPerSecond;
  struct Case {
    int64_t ticksAfterEpoch;
    // Halves go to the even neighbour: 1000.5 gives 1000 and 1001.5 gives 1002. One tick to either
    // side of the half decides normally, so 1000.5 less a tick gives 1000 and 1000.5 plus a tick
    // gives 1001.
    int64_t expected;
  } cases[] = {
      {1000 * second, 1000},
      {1000 * second + second / 2, 1000},  // a half goes to the even second
      {1001 * second + second / 2, 1002},
      {1000 * second + second / 2 - 1, 1000},
      {1000 * second + second / 2 + 1, 1001},
      {1000 * second + second * 9 / 10, 1001},
  };
  for (const Case& c : cases) {
    // The clock counts ticks from an earlier origin than Unix time, so the offset of the Unix
    // epoch is added to each case before it is set.
    engine::WallClock::SetUtcNow(engine::WallClock::UnixEpochTicks + c.ticksAfterEpoch);
    EXPECT_EQ(HalvoraManager::CurrentTimestampInSeconds(), c.expected) << c.ticksAfterEpoch;
  }
}
