#pragma once
// The Java side of the bridge on this desktop build: the publisher's Java classes as the game
// uses them, scriptable, recording every call in order.
//
// Default behaviour (after Reset), so the game starts on its own:
//  - "ShowGoogleCMPPopup" answers "[Halvora]".GooleCMPCallback(consentAnswer) on the next frame;
//  - "determineAdvertisingInfo" sets the static field "CheckIdfa" true, and advertisingIdFrames
//    frames later false with "IDFA" = advertisingId;
//  - "getInstallStore", "getFcmTokeForHalvoraAnalytic" and "getApplicationStartTimestamp"
//    answer installStore, pushToken and the Unix second at which the process started;
//  - "java.util.Locale".getDefault().getLanguage() answers localeLanguage, by default the
//    device's language code;
//  - the in-app review wrapper's "showRatePopup" answers
//    "[AndroidRatePopupProvider]".NativeReviewCallback(reviewAnswer) on the next frame;
//  - the engine player's static field "currentActivity" is the activity, whose
//    "getPackageManager" gives the package manager; its "getApplicationInfo"(package, flags)
//    answers an application info for a package of installedPackages and throws the package
//    manager's "not found" error for any other;
//  - "SendEvent" is recorded and, with an events file set, written to it as one JSON line;
//  - every other known member does nothing. An unknown class or member throws JavaException.
// Scheduled work and messages run at the input step of the frame they are due in.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bridge/JavaClass.h"

namespace engine::bridge {

class FakeJava {
 public:
  struct Call {
    std::string className;
    std::string member;
    std::vector<JavaValue> args;
  };
  using Method = std::function<JavaValue(const std::vector<JavaValue>& args)>;

  static constexpr const char* HalvoraJava = "com.Halvora.HalvoraJava";
  static constexpr const char* FirebaseWrapper = "com.firebase.wrapper.FirebaseJavaWrapper";
  static constexpr const char* HalvoraActivity = "com.Halvora.HalvoraActivity";
  static constexpr const char* Locale = "java.util.Locale";
  static constexpr const char* RatePopupWrapper = "com.ratepopup.wrapper.RatePopupJavaWrapper";
  /// The engine's Java player class, which holds the running activity.
  static constexpr const char* EnginePlayer = "com.enginehost.player.GamePlayer";
  static constexpr const char* Activity = "android.app.Activity";
  static constexpr const char* PackageManager = "android.content.pm.PackageManager";

  /// Back to the default behaviour: default answers, no calls recorded, nothing scheduled.
  /// The events file stays open. A world reset does the same.
  static void Reset();

  // Scripting.
  /// Replaces what a static method (or a method of the class's objects) does.
  static void SetMethod(const std::string& className, const std::string& member, Method fn);
  /// The member is gone: calling it throws JavaException.
  static void RemoveMethod(const std::string& className, const std::string& member);
  static void SetField(const std::string& className, const std::string& field, JavaValue value);
  /// Reading the field throws JavaException from now on.
  static void RemoveField(const std::string& className, const std::string& field);
  /// Sends a message to a named object at the input step `frames` frames from now.
  static void PostMessage(std::string objectName, std::string method, std::string text, int frames = 1);
  /// Runs `fn` at the input step `frames` frames from now.
  static void Schedule(int frames, std::function<void()> fn);

  // Default answers, read when the call is made.
  static inline std::optional<std::string> consentAnswer = "Done";  // nullopt: never answers
  static inline std::string advertisingId = "6f1c2a4e-0b3d-4e5f-8a9b-1c2d3e4f5a6b";
  static inline int advertisingIdFrames = 2;
  static inline std::string installStore = "com.android.vending";
  static inline std::string pushToken = "fcm-desktop-token";
  static inline std::optional<int64_t> startTimestamp;  // nullopt: the process start
  static inline std::optional<std::string> localeLanguage;  // nullopt: the device's language code
  /// The in-app review's status: "fail" when the review cannot be shown (nullopt: never answers).
  static inline std::optional<std::string> reviewAnswer = "done";
  /// The packages installed on the device besides the game (none after Reset).
  static inline std::set<std::string> installedPackages;

  // What the game called, in order. Only the latest calls are kept: at least the limit and
  // fewer than twice as many; tests read them and clear them.
  static constexpr size_t DefaultMaxRecordedCalls = 4096;
  static size_t MaxRecordedCalls();
  /// A new limit (at least 1); Reset keeps it.
  static void SetMaxRecordedCalls(size_t limit);
  static const std::vector<Call>& Calls();
  /// Every call made since the process started, kept or not.
  static std::uint64_t TotalCalls();
  static std::vector<Call> CallsTo(std::string_view member);
  static void ClearCalls();

  /// Every "SendEvent" from now on is also written to `path` (created anew) as one line
  /// {"event":NAME,"payload":BODY,"fps":TEXT}, BODY being the event's JSON body as an object.
  /// False, with an error logged, when the file cannot be opened.
  static bool SetEventsFile(const std::string& path);
  /// Called with the name and the JSON body of every "SendEvent" (after the events file has the
  /// line), for the host's run report; Reset keeps it.
  static inline std::function<void(const std::string& name, const std::string& body)> eventObserver;

  /// The frame step: runs the work and messages that are due. Registered as an input hook of
  /// the frame loop at the first use of the bridge.
  static void Tick();

  // The Java side of JavaClass and JavaObject.
  static JavaValue CallStatic(const std::string& className, std::string_view member,
                              std::vector<JavaValue> args);
  static JavaValue GetStatic(const std::string& className, std::string_view field);
  static JavaValue CallObject(const JavaObjectRef& object, std::string_view member,
                              std::vector<JavaValue> args);
};

}  // namespace engine::bridge
