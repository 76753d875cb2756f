/*
 * Drives the scripted Java side through the same JavaClass, JavaObject and JavaMessages calls that
 * game code uses, then inspects what FakeJava recorded or answered. Answers that Java would send
 * later travel as messages and reach their listeners only when the world steps a frame. The fake's
 * state is static, so the tests call FakeJava::Reset before scripting anything.
 */
#include "platform/bridge/FakeJava.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/bridge/JavaClass.h"
#include "platform/bridge/JavaMessages.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

using engine::bridge::FakeJava;
using engine::bridge::JavaClass;
using engine::bridge::JavaException;
using engine::bridge::JavaMessages;
using engine::bridge::JavaObject;
using engine::bridge::JavaObjectRef;
using engine::bridge::JavaValue;

namespace {

const JavaClass halvora("com.Halvora.HalvoraJava");
const JavaClass firebase("com.firebase.wrapper.FirebaseJavaWrapper");

// Gives an empty list when the file can't be opened, so callers check the line count before
// indexing.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(FakeJavaTests, ALongRunKeepsOnlyTheLatestCalls) {
  engine::TestWorld world;
  FakeJava::Reset();
  // The first round runs with the default limit as it stands, the second with a limit of 10 set by
  // hand.
  for (size_t kept : {FakeJava::DefaultMaxRecordedCalls, size_t{10}}) {
    if (kept != FakeJava::MaxRecordedCalls()) FakeJava::SetMaxRecordedCalls(kept);
    // Reset empties the record but keeps the limit, which the next line checks.
    FakeJava::Reset();
    EXPECT_EQ(FakeJava::MaxRecordedCalls(), kept);
    // With a limit of 10 this makes 53 calls, numbered 0 to 52. The record may grow past the limit
    // before it is trimmed, so 10 to 19 calls may remain, and the last one must carry 52.
    for (int64_t i = 0; i < static_cast<int64_t>(5 * kept + 3); ++i) firebase.CallStatic("firebaseLevelEnd", i);
    const std::vector<FakeJava::Call>& calls = FakeJava::Calls();
    ASSERT_GE(calls.size(), kept);
    EXPECT_LT(calls.size(), 2 * kept);
    EXPECT_EQ(calls.back().args, (std::vector<JavaValue>{static_cast<int64_t>(5 * kept + 2)}));
    // Arguments that rise by exactly one show that trimming drops calls from the old end only and
    // leaves no gap.
    for (size_t i = 1; i < calls.size(); ++i) {
      ASSERT_EQ(std::get<int64_t>(calls[i].args[0]), std::get<int64_t>(calls[i - 1].args[0]) + 1) << "in order";
    }
    FakeJava::ClearCalls();
    EXPECT_TRUE(FakeJava::Calls().empty());
  }
  // The limit outlives Reset, so it has to be put back by hand or it would carry over into later
  // tests.
  FakeJava::SetMaxRecordedCalls(FakeJava::DefaultMaxRecordedCalls);
}

TEST(FakeJavaTests, RecordsEveryCallInOrderAndRejectsWhatJavaDoesNotHave) {
  engine::TestWorld world;
  FakeJava::Reset();
  halvora.CallStatic("Init", "token", "game");
  firebase.CallStatic("crashlyticsCustomKey", "level_start", "7");
  firebase.CallStatic("firebaseLevelEnd", 5);
  firebase.CallStatic("firebaseAdRevenue", "INTER", 0.25, "net", "unit");

  ASSERT_EQ(FakeJava::Calls().size(), 4u);
  EXPECT_EQ(FakeJava::Calls()[0].className, "com.Halvora.HalvoraJava");
  EXPECT_EQ(FakeJava::Calls()[0].member, "Init");
  EXPECT_EQ(FakeJava::Calls()[0].args, (std::vector<JavaValue>{std::string("token"), std::string("game")}));
  // The int literal 5 is recorded as int64_t. A JavaValue compares equal only when the held type
  // matches too, so the expected value must be an int64_t.
  EXPECT_EQ(FakeJava::Calls()[2].args, (std::vector<JavaValue>{int64_t{5}}));
  EXPECT_EQ(FakeJava::CallsTo("crashlyticsCustomKey").size(), 1u);

  // Each row breaks one part of the Java signature: name, class, argument count, argument type,
  // field, field type or result type. All of them must surface as JavaException and not as a
  // silent default.
  struct Bad {
    std::function<void()> call;
    const char* what;
  } bad[] = {
      {[] { halvora.CallStatic("NoSuchThing"); }, "unknown method"},
      {[] { JavaClass("com.nobody.Nothing").CallStatic("Init", "a", "b"); }, "unknown class"},
      {[] { halvora.CallStatic("Init", "only-one"); }, "wrong argument count"},
      {[] { firebase.CallStatic("firebaseLevelEnd", "five"); }, "wrong argument type"},
      {[] { halvora.GetStatic<bool>("NoField"); }, "unknown field"},
      {[] { halvora.GetStatic<bool>("IDFA"); }, "field of another type"},
      {[] { halvora.CallStatic<int>("getInstallStore"); }, "result of another type"},
  };
  for (const Bad& b : bad) EXPECT_THROW(b.call(), JavaException) << b.what;
}

TEST(FakeJavaTests, ConsentIsAnsweredWithDoneOnTheNextFrame) {
  engine::TestWorld world;
  FakeJava::Reset();
  std::vector<std::string> received;
  // The subscription has to stay in scope for the whole test, since the listener goes away with
  // it.
  engine::Subscription s = JavaMessages::Listen("[Halvora]", "GooleCMPCallback",
                                                [&](const std::string& t) { received.push_back(t); });
  halvora.CallStatic("ShowGoogleCMPPopup");
  EXPECT_TRUE(received.empty());
  world.Step();
  EXPECT_EQ(received, (std::vector<std::string>{"Done"}));
  // One request gives one answer; further frames must not repeat it.
  world.RunFrames(5);
  EXPECT_EQ(received.size(), 1u);

  // Scripted: no answer at all, or another answer.
  FakeJava::consentAnswer.reset();
  halvora.CallStatic("ShowGoogleCMPPopup");
  world.RunFrames(10);
  EXPECT_EQ(received.size(), 1u);
  FakeJava::consentAnswer = "Rejected";
  halvora.CallStatic("ShowGoogleCMPPopup");
  world.Step();
  EXPECT_EQ(received.back(), "Rejected");
}

TEST(FakeJavaTests, TheInAppReviewAnswersItsRequestObjectOnTheNextFrame) {
  engine::TestWorld world;
  FakeJava::Reset();
  const JavaClass review(FakeJava::RatePopupWrapper);
  std::vector<std::string> received;
  engine::Subscription s = JavaMessages::Listen("[AndroidRatePopupProvider]", "NativeReviewCallback",
                                                [&](const std::string& t) { received.push_back(t); });
  review.CallStatic("showRatePopup");
  EXPECT_TRUE(received.empty());
  world.Step();
  EXPECT_EQ(received, (std::vector<std::string>{"done"}));
  // The answer is fixed when the popup is requested. The first call still delivers "fail" although
  // the script is cleared before any frame runs, and the second call, made with no answer set,
  // delivers nothing.
  FakeJava::reviewAnswer = "fail";
  review.CallStatic("showRatePopup");
  FakeJava::reviewAnswer.reset();
  review.CallStatic("showRatePopup");
  world.RunFrames(3);
  EXPECT_EQ(received, (std::vector<std::string>{"done", "fail"}));
  // The signature takes no arguments, so an extra one is refused.
  EXPECT_THROW(review.CallStatic("showRatePopup", 1), JavaException);
  FakeJava::Reset();
  EXPECT_EQ(FakeJava::reviewAnswer, "done");
}

TEST(FakeJavaTests, AdvertisingIdIsDeterminedOverFrames) {
  engine::TestWorld world;
  FakeJava::Reset();
  FakeJava::advertisingIdFrames = 3;
  FakeJava::advertisingId = "ad-id-1";
  // The flag is true only while the id is being determined, so it reads false both before the
  // request and after it finishes.
  EXPECT_FALSE(halvora.GetStatic<bool>("CheckIdfa"));
  halvora.CallStatic("determineAdvertisingInfo");
  int frames = 0;
  // The cap of 100 frames turns a flag that never clears into a failed check instead of an endless
  // loop.
  while (halvora.GetStatic<bool>("CheckIdfa") && frames < 100) {
    world.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(halvora.GetStatic<std::string>("IDFA"), "ad-id-1");

  FakeJava::RemoveField(FakeJava::HalvoraJava, "IDFA");
  EXPECT_THROW(halvora.GetStatic<std::string>("IDFA"), JavaException);
}

TEST(FakeJavaTests, AnswersAndScriptedMethods) {
  engine::TestWorld world;
  FakeJava::Reset();
  EXPECT_EQ(halvora.CallStatic<std::string>("getInstallStore"), "com.android.vending");
  EXPECT_EQ(firebase.CallStatic<std::string>("getFcmTokeForHalvoraAnalytic"), "fcm-desktop-token");

  // The start timestamp is the wall clock at real time 0 (set there, 12 s before the call).
  engine::WallClock::SetUtcNow(engine::WallClock::UnixEpochTicks + 1'000'000 * engine::WallClock::TicksPerSecond);
  // The answer must not move with these 12 seconds: it stays at 1,000,000 seconds after the epoch.
  world.RunSeconds(12.0);
  EXPECT_EQ(JavaClass("com.Halvora.HalvoraActivity").CallStatic<int64_t>("getApplicationStartTimestamp"),
            1'000'000);

  engine::Application::SetSystemLanguage("ru");
  JavaObject locale(JavaClass("java.util.Locale").CallStatic<JavaObjectRef>("getDefault"));
  EXPECT_EQ(locale.Call<std::string>("getLanguage"), "ru");
  // A scripted language wins over the system language. The locale object obtained earlier gives
  // the new value, so the language is looked up at each call.
  FakeJava::localeLanguage = "hi";
  EXPECT_EQ(locale.Call<std::string>("getLanguage"), "hi");

  int seen = 0;
  // The script replaces the built-in answer. It captures a local by reference, so it must not
  // outlive this test; the Reset below removes it.
  FakeJava::SetMethod(FakeJava::HalvoraJava, "getInstallStore", [&](const std::vector<JavaValue>&) {
    ++seen;
    return JavaValue(std::string("amazon"));
  });
  EXPECT_EQ(halvora.CallStatic<std::string>("getInstallStore"), "amazon");
  EXPECT_EQ(seen, 1);
  // An exception thrown by a scripted method passes through CallStatic to the caller, which lets a
  // test play a Java failure.
  FakeJava::SetMethod(FakeJava::HalvoraJava, "Init", [](const std::vector<JavaValue>&) -> JavaValue {
    throw JavaException("java.lang.IllegalStateException: not ready");
  });
  EXPECT_THROW(halvora.CallStatic("Init", "a", "b"), JavaException);
  FakeJava::RemoveMethod(FakeJava::HalvoraJava, "showRatePopup");
  EXPECT_THROW(halvora.CallStatic("showRatePopup"), JavaException);

  // Reset brings back the built-in methods and empties the record, so the single call counted
  // below is the getInstallStore made after it.
  FakeJava::Reset();
  EXPECT_EQ(halvora.CallStatic<std::string>("getInstallStore"), "com.android.vending");
  EXPECT_TRUE(FakeJava::Calls().size() == 1u);
}

TEST(FakeJavaTests, MessagesReachOnlyListeningObjects) {
  engine::TestWorld world;
  FakeJava::Reset();
  std::string got;
  {
    engine::Subscription s =
        JavaMessages::Listen("[Halvora]", "GetFcmTokenFromIos", [&](const std::string& t) { got = t; });
    // The last argument is the delay in frames: nothing after the first step, "tok" after the
    // second.
    FakeJava::PostMessage("[Halvora]", "GetFcmTokenFromIos", "tok", 2);
    world.Step();
    EXPECT_EQ(got, "");
    world.Step();
    EXPECT_EQ(got, "tok");
  }
  // Leaving the block ended the subscription. Clearing the log first ensures that the warning
  // found below comes from this Send.
  engine::Debug::ClearCapture();
  EXPECT_FALSE(JavaMessages::Send("[Halvora]", "GetFcmTokenFromIos", "again"));
  EXPECT_EQ(got, "tok");
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "GetFcmTokenFromIos for [Halvora] has no receiver"));
}

TEST(FakeJavaTests, EventsFileHoldsOneJsonLinePerEvent) {
  engine::TestWorld world;
  FakeJava::Reset();
  const std::string dir = engine::Application::UseTemporaryDataPath();
  const std::string path = dir + "/events.jsonl";
  ASSERT_TRUE(FakeJava::SetEventsFile(path));
  // A payload that parses as JSON is embedded as an object with its key order and escapes kept,
  // while text that doesn't parse, such as "not json", is written as a JSON string.
  halvora.CallStatic("SendEvent", "app_start", R"({"level":0,"context":"a \"q\" \\ b"})", "");
  halvora.CallStatic("SendEvent", "ping", R"({"level":1})", "[60,59]");
  halvora.CallStatic("SendEvent", "odd", "not json", "");
  // The file is read while it is still set as the events file, so each line has to be on disk by
  // the time SendEvent returns.
  const std::vector<std::string> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"event":"app_start","payload":{"level":0,"context":"a \"q\" \\ b"},"fps":""})");
  EXPECT_EQ(lines[1], R"({"event":"ping","payload":{"level":1},"fps":"[60,59]"})");
  EXPECT_EQ(lines[2], R"({"event":"odd","payload":"not json","fps":""})");

  // Missing folders are not created; the call reports failure instead.
  EXPECT_FALSE(FakeJava::SetEventsFile(dir + "/no/such/folder/events.jsonl"));
}
