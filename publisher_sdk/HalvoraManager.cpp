/*
 * Brings the publisher SDK up and keeps its shared state. Init runs synchronously: it counts the
 * launch, creates the persistent component, loads the settings into statics and then starts
 * StartupRoutine. That routine waits for consent, the advertising id and the remote config in
 * turn, starts the services, sets `initialized`, sends the first events and leaves PingRoutine
 * running. Java messages reach the routines through static strings, and Update feeds the ping
 * through a frame counter. The event methods all end in one platform call and differ in which of
 * its arguments they fill.
 */
#include "publisher_sdk/HalvoraManager.h"

#include <sys/utsname.h>

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/bridge/JavaClass.h"
#include "platform/bridge/JavaMessages.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraAttribution.h"
#include "publisher_sdk/HalvoraConfig.h"
#include "publisher_sdk/HalvoraDebug.h"
#include "publisher_sdk/HalvoraLocalization.h"
#include "publisher_sdk/HalvoraOfflineManager.h"
#include "publisher_sdk/HalvoraPlatformManager.h"
#include "publisher_sdk/HalvoraRemoteConfig.h"
#include "publisher_sdk/HalvoraServerManager.h"

namespace HalvoraSpace {

namespace {

/// Runs a call into the Java side; a failure is logged and the start-up goes on without it.
template <class Fn>
void Bridge(const char* what, Fn&& fn) {
  // Catches Java exceptions and nothing else; a variable that `fn` would have assigned keeps its
  // earlier value after a failure.
  try {
    fn();
  } catch (const engine::bridge::JavaException& e) {
    engine::Debug::LogError(std::string(what) + " failed: " + e.what());
  }
}

}  // namespace

void HalvoraManager::Init() {
  if (initStarted) return;
  // Set before the work rather than after it, so a second call is turned away even while the
  // start-up routine is still waiting. `initialized` marks the later point where that routine has
  // started the services.
  initStarted = true;
  stopwatchStart = engine::Time::realtimeSinceStartupAsDouble();

  gameStartCount = CountLaunch();

  // The path must be known before LoadSettings and SaveSettings, which both use it.
  halvoraSavePath = engine::Application::persistentDataPath() + "/HalvoraSettings.json";
  // The settings file is written at the first launch; with it there, an empty store means the
  // saved progress is gone, not a new device.
  if (engine::Files::Exists(halvoraSavePath) && engine::Prefs::OpenedEmptyFile()) {
    engine::Debug::LogError("The saved preferences \"" + engine::Prefs::FilePath() +
                            "\" were found empty although the game has run on this device before; saved progress "
                            "may have been lost.");
  }

  engine::GameObject* go = engine::GameObject::Create("[Halvora]");
  engine::DontDestroyOnLoad(go);
  instance = go->AddComponent<HalvoraManager>();

  // LoadSettings leaves the settings untouched when the file is missing, blank or invalid, so they
  // are put to their defaults first.
  halvoraSavedSettings = HalvoraSavedSettings{};
  LoadSettings();
  // These statics are copies taken once; a later change to the saved settings does not reach them
  // by itself.
  source = halvoraSavedSettings.source;
  campaign = halvoraSavedSettings.campaign;
  creative = halvoraSavedSettings.creative;
  tracker = halvoraSavedSettings.tracker;
  externalDeviceId = halvoraSavedSettings.externalDeviceId;
  sourceAppId = halvoraSavedSettings.sourceAppId;
  offlineTime = halvoraSavedSettings.offlineTime;
  noAds = halvoraSavedSettings.noads;

  appVersion = engine::Application::version();
  device = engine::Application::deviceModel();
  // The id is asked of the platform once and then kept in the settings file, so later launches go
  // on with the stored id even if the platform would answer another.
  if (halvoraSavedSettings.deviceId.empty()) {
    halvoraSavedSettings.deviceId = engine::Application::deviceUniqueIdentifier();
    SaveSettings();
  }
  deviceId = halvoraSavedSettings.deviceId;
  deviceOS = OperatingSystem();

  Bridge("firebaseNotifications", [] { HalvoraPlatformManager::FirebaseNotifications(); });
  // Comes last because the routine runs on `instance` and uses the state filled above.
  engine::StartRoutine(instance->StartupRoutine(), instance.Get());
}

// Reads the stored count, adds this launch and saves. A stored 41 gives 42; a missing entry, a
// negative one such as -3, or one of another kind gives 1.
int HalvoraManager::CountLaunch() {
  using engine::Prefs;
  const std::optional<Prefs::Kind> kind = Prefs::KindOf(HALVORA_GAME_START_COUNT);
  int count = 0;
  if (kind == Prefs::Kind::Int) {
    count = Prefs::GetInt(HALVORA_GAME_START_COUNT, 0);  // a larger stored count reads as the largest int
    if (count < 0) {
      engine::Debug::LogError(fmt::format("The launch counter \"{}\" holds {}; counting starts again.",
                                          HALVORA_GAME_START_COUNT, count));
      count = 0;
    }
  } else if (kind) {
    // Reached when the entry exists with another kind. A missing entry is an ordinary first launch
    // and logs nothing.
    engine::Debug::LogError(fmt::format("The launch counter \"{}\" holds {} instead of a whole number; counting "
                                        "starts again.",
                                        HALVORA_GAME_START_COUNT, Prefs::KindName(*kind)));
  }
  // The count saturates: at the largest int it stays, and the stored value (which may be larger)
  // is left as it is, so the counter never goes backwards.
  if (count == std::numeric_limits<int>::max()) {
    Prefs::Save();
    return count;
  }
  ++count;
  Prefs::SetInt(HALVORA_GAME_START_COUNT, count);
  Prefs::Save();
  return count;
}

// A missing or blank file counts as "nothing saved yet" and passes silently, while an unreadable
// one, or one that is not a JSON object, is logged. In each of these cases the settings in memory
// stay as they were.
void HalvoraManager::LoadSettings() {
  if (!engine::Files::Exists(halvoraSavePath)) return;
  std::optional<std::string> text = engine::Files::ReadText(halvoraSavePath);
  if (!text) {
    engine::Debug::LogError("Halvora save file was invalid!");
    return;
  }
  if (engine::Json::IsBlank(*text)) return;
  std::optional<engine::JsonValue> value = engine::Json::Parse(*text, "HalvoraSettings.json: ");
  if (!value || !value->is_object()) {
    engine::Debug::LogError("Halvora save file was invalid!");
    return;
  }
  // The file is laid over a fresh object and assigned whole, so no value held in memory before the
  // load is mixed into the result.
  HalvoraSavedSettings loaded;
  engine::Json::Overlay(*value, loaded, "HalvoraSettings.json: ");
  halvoraSavedSettings = loaded;
}

// Writes the whole settings object. A failed write is logged and the values in memory stay, so a
// later save can still store them.
void HalvoraManager::SaveSettings() {
  if (!engine::Files::WriteAtomic(halvoraSavePath, engine::Json::ToJson(halvoraSavedSettings))) {
    engine::Debug::LogError("Setting save exception: could not write " + halvoraSavePath);
  }
}

int64_t HalvoraManager::CurrentTimestampInSeconds() {
  // The epoch is subtracted while both are integers; the conversion to double comes after that.
  // With the default rounding mode, 10.5 seconds gives 10 and 11.5 gives 12.
  const int64_t ticks = engine::WallClock::UtcNowTicks() - engine::WallClock::UnixEpochTicks;
  return static_cast<int64_t>(
      std::nearbyint(static_cast<double>(ticks) / static_cast<double>(engine::WallClock::TicksPerSecond)));
}

// ---- events

void HalvoraManager::SendEvent(const std::string& eventName, const std::string& context) {
  // The platform call takes its arguments by position: after the context come the frame rates,
  // placement, network name, network placement id, revenue and batch mode. This form takes level
  // and stage from the saved settings and leaves the ad slots empty.
  HalvoraPlatformManager::SendEvent(eventName, halvoraSavedSettings.level, halvoraSavedSettings.stage, context, "",
                                    "", "", "", 0, true);
}

// For events that should not carry the saved level and stage; "offline_time", for one, passes 0
// for both.
void HalvoraManager::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
  HalvoraPlatformManager::SendEvent(eventName, level, stage, context, "", "", "", "", 0, true);
}

void HalvoraManager::SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps) {
  // The rates travel in their own slot, behind an empty context.
  HalvoraPlatformManager::SendEvent(eventName, level, stage, "", fps, "", "", "", 0, true);
}

void HalvoraManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                 const std::string& context, bool batchMode) {
  // An ad event without network details: both network names stay empty and the revenue is 0.
  HalvoraPlatformManager::SendEvent(eventName, halvoraSavedSettings.level, halvoraSavedSettings.stage, context, "",
                                    placement, "", "", 0, batchMode);
}

void HalvoraManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                 const std::string& networkName, const std::string& networkPlacementID,
                                 double revenue, const std::string& context, bool batchMode) {
  HalvoraPlatformManager::SendEvent(eventName, halvoraSavedSettings.level, halvoraSavedSettings.stage, context, "",
                                    placement, networkName, networkPlacementID, revenue, batchMode);
}

void HalvoraManager::CrashReportCustomKey(const std::string& key, const std::string& value) {
  HalvoraPlatformManager::CrashlyticsCustomKey(key, value);
}

void HalvoraManager::GetServerTime(std::function<void(int64_t)> onAnswer) {
  HalvoraServerManager::GetServerTime(std::move(onAnswer));
}

bool HalvoraManager::IsDebuggable() { return HalvoraRemoteConfig::debug; }

std::string HalvoraManager::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                             const std::optional<std::string>& val2,
                                             const std::optional<std::string>& val3,
                                             const std::optional<std::string>& val4,
                                             const std::optional<std::string>& val5) {
  return HalvoraLocalization::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void HalvoraManager::OverrideLanguage(HalvoraLanguages language) { HalvoraLocalization::OverrideLanguage(language); }

// ---- purchases and attribution

void HalvoraManager::SendIAP(const HalvoraPurchase& purchaseEventArgs, bool /*valid*/) {
  // The routine runs on `instance`, so Init must have come first. The same holds for the two
  // attribution calls below.
  engine::StartRoutine(HalvoraIAPManager::PurchaseRoutine(purchaseEventArgs), instance.Get());
}

void HalvoraManager::SendAttribution(const std::string& source, const std::string& campaign,
                                     const std::string& creative, const std::string& trackerToken,
                                     const std::string& externalDeviceId, const std::string& adGroup) {
  engine::StartRoutine(
      HalvoraAttribution::SendAttribution(source, campaign, creative, trackerToken, externalDeviceId, adGroup),
      instance.Get());
}

void HalvoraManager::SendConversionData(const std::map<std::string, std::string>& data, const std::string& text) {
  engine::StartRoutine(HalvoraAttribution::SendConversionData(data, text), instance.Get());
}

bool HalvoraManager::CheckSource() { return HalvoraAttribution::CheckSource(); }

// ---- Java side messages

void HalvoraManager::GooleCMPCallback(const std::string& status) { googleCMPStatus = status; }
void HalvoraManager::TrackingPopupCallback(const std::string& status) { trackingPopupStatus = status; }
// Stores the token in a static of its own; the "fcm_token" event takes its token from
// HalvoraPlatformManager instead.
void HalvoraManager::GetFcmTokenFromIos(const std::string& token) { iosPushToken = token; }

// ---- engine callbacks

void HalvoraManager::OnEnable() {
  using engine::bridge::JavaMessages;
  const std::string& name = gameObject()->name;
  // Messages are addressed by object name and method name, so the strings must stay exactly as the
  // sender spells them. The handlers capture `this`, which is why the subscriptions are kept in
  // members and released in OnDisable.
  cmpMessages = JavaMessages::Listen(name, "GooleCMPCallback", [this](const std::string& s) { GooleCMPCallback(s); });
  trackingMessages =
      JavaMessages::Listen(name, "TrackingPopupCallback", [this](const std::string& s) { TrackingPopupCallback(s); });
  tokenMessages =
      JavaMessages::Listen(name, "GetFcmTokenFromIos", [this](const std::string& s) { GetFcmTokenFromIos(s); });
  logListener = engine::Debug::AddListener([](const engine::LogEntry& e) { HalvoraDebug::LogCallback(e); });
}

void HalvoraManager::OnDisable() {
  cmpMessages.Reset();
  trackingMessages.Reset();
  tokenMessages.Reset();
  engine::Debug::RemoveListener(logListener);
  // -1 is the value the member starts with and stands for "no listener".
  logListener = -1;
  HalvoraOfflineManager::CancelOfflineTask();
}

// PingRoutine reads this counter about once a second and sets it back to 0.
void HalvoraManager::Update() { ++framesCountFPS; }

// Leaving stamps the time and returning measures the gap. With a stamp of 1000, a return at 1119
// does nothing, while one at 1120 starts the platform bridge again and sends "app_start". A stamp
// of 0 means the game has not been left yet.
void HalvoraManager::OnApplicationFocus(bool focused) {
  if (!focused) {
    timePause = CurrentTimestampInSeconds();
    return;
  }
  if (timePause > 0 && CurrentTimestampInSeconds() - timePause >= 120) {
    Bridge("Init", [] { HalvoraPlatformManager::Init(appToken, HalvoraConfig::gameId); });
    SendEvent("app_start", "");
  }
}

void HalvoraManager::OnApplicationPause(bool paused) {
  // Writes the same stamp as losing focus, so the later of the two counts. The return is handled
  // in OnApplicationFocus.
  if (paused) timePause = CurrentTimestampInSeconds();
}

// ---- routines

engine::Routine HalvoraManager::StartupRoutine() {
  Bridge("ShowGoogleCMPPopup", [] { HalvoraPlatformManager::ShowGoogleCMPPopup(); });
  // GooleCMPCallback sets this string when the Java message arrives. Start-up stays here until it
  // is exactly "Done"; another status keeps it waiting.
  engine::WaitUntil consentDone([] { return googleCMPStatus == "Done"; });
  co_await consentDone;

  co_await AdvertisingIdRoutine();
  CrashReportCustomKey("app_init", "");

  // The config routine runs beside this one, which looks at its flag every 0.1 seconds of real
  // time. The steps below read the config and must stay behind this wait.
  engine::StartRoutine(HalvoraRemoteConfig::RemoteConfigRoutine(), this);
  while (!HalvoraRemoteConfig::initialized) co_await engine::WaitForSecondsRealtime(0.1f);
  CrashReportCustomKey("remote_config_init", "");
  // A version from the remote config replaces the application's own.
  if (!HalvoraRemoteConfig::version.empty()) appVersion = HalvoraRemoteConfig::version;

  Bridge("Init", [] { HalvoraPlatformManager::Init(appToken, HalvoraConfig::gameId); });
  // An empty id in the remote config leaves the service out. The key after it is set either way,
  // so "adjust_init" shows that this point was passed, not that the service runs.
  if (!HalvoraRemoteConfig::gameSettings.adjust_id.empty()) HalvoraAttribution::Init();
  CrashReportCustomKey("adjust_init", "");
  if (!HalvoraRemoteConfig::gameSettings.facebook_id.empty()) {
    Bridge("initializeFB", [] { HalvoraPlatformManager::InitializeFB(); });
  }
  engine::Guarded("ads start", [] { Halvora::Ads().Init(); });

  // Set after the services were started and before the first events go out.
  initialized = true;
  // Counted from the start of Init, so the time spent on the consent popup is included. A span of
  // 3.2567 seconds gives 3256 ms.
  const auto loadMs =
      static_cast<int64_t>(std::floor((engine::Time::realtimeSinceStartupAsDouble() - stopwatchStart) * 1000.0));

  Bridge("getInstallStore", [] { installStore = HalvoraPlatformManager::GetInstallStore(); });
  CrashReportCustomKey("app_start", "");
  SendEvent("app_start", halvoraVersion + "; Load time: " + std::to_string(loadMs) + "ms");
  SendEvent("app_store", installStore);
  // Stays empty when the call fails, and the event is sent all the same.
  std::string pushToken;
  Bridge("getFcmTokeForHalvoraAnalytic", [&] { pushToken = HalvoraPlatformManager::GetFcmToken(); });
  SendEvent("fcm_token", pushToken);

  engine::StartRoutine(PingRoutine(), this);
  if (HalvoraRemoteConfig::gameInternalSettings.offline_time_enabled) HalvoraOfflineManager::StartTracking();
}

// Starts the lookup on the Java side, then asks once a frame whether it is still running, so the
// game keeps drawing meanwhile. A Java exception ends the polling, and the id is still asked for
// afterwards.
engine::Routine HalvoraManager::AdvertisingIdRoutine() {
  Bridge("determineAdvertisingInfo", [] { HalvoraPlatformManager::DetermineAdvertisingInfo(); });
  co_await engine::NextFrame();
  for (;;) {
    bool checking = false;
    try {
      checking = HalvoraPlatformManager::CheckIdfa();
    } catch (const engine::bridge::JavaException& e) {
      engine::Debug::Log(e.what());
      break;
    }
    if (!checking) break;
    co_await engine::NextFrame();
  }
  try {
    deviceIDFA = HalvoraPlatformManager::Idfa();
  } catch (const engine::bridge::JavaException& e) {
    // A failed read leaves a fixed fallback text here instead of stopping the start-up.
    deviceIDFA = "00000000-0000-0000-0000-000000000000";
    engine::Debug::Log(e.what());
  }
}

// Measures the frame rate each second and sends the collected rates every 20 seconds, or sooner
// when a level starts or ends. The level flag is compared once a second, so a change that is
// undone within the same second goes unnoticed.
engine::Routine HalvoraManager::PingRoutine() {
  double lastTick = engine::Time::unscaledTimeAsDouble();
  int sendTimer = 0;
  bool previousLevelState = _level_started;
  std::vector<int> rates;
  rates.reserve(32);  // a ping's rates (one a second, about 20), so a steady second allocates nothing
  framesCountFPS = 0;
  for (;;) {
    co_await engine::WaitForSecondsRealtime(1.0f);
    ++sendTimer;
    const double now = engine::Time::unscaledTimeAsDouble();
    // Divides by the time that really passed, since the wait can overrun: 61 frames in 1.02
    // seconds give 59.8, cut to 59.
    const int rate = static_cast<int>(framesCountFPS / (now - lastTick));
    lastTick = now;
    framesCountFPS = 0;
    const bool changed = _level_started != previousLevelState;
    if (changed || sendTimer >= 20) {
      std::string text = "[";
      // Rates 60 and 59 become "[60,59]"; with none collected the text is "[]".
      for (size_t i = 0; i < rates.size(); ++i) text += (i ? "," : "") + std::to_string(rates[i]);
      text += "]";
      // Goes by the state before the change, because the rates were measured in it. Time outside a
      // level is reported as level 0, stage 0.
      if (previousLevelState) {
        SendFPSEvent("ping", halvoraSavedSettings.level, halvoraSavedSettings.stage, text);
      } else {
        SendFPSEvent("ping", 0, 0, text);
      }
      rates.clear();
      sendTimer = 0;
    }
    // The second in which the state changed belongs to neither side and is dropped. After a timed
    // send the current rate opens the next list, so a first ping, or the first after a change,
    // holds 19 rates and the following ones 20.
    if (!changed) rates.push_back(rate);
    previousLevelState = _level_started;
  }
}

// Lets Init run again by clearing initStarted. A static added to the class needs its line here, or
// its value carries over into the next start; appToken and offlineWaitForSeconds keep theirs.
void HalvoraManager::ResetState() {
  instance = nullptr;
  halvoraSavedSettings = {};
  initialized = false;
  initStarted = false;
  trackingPopupStatus.clear();
  googleCMPStatus.clear();
  iosPushToken.clear();
  remoteConfig = {};
  framesCountFPS = 0;
  timePause = 0;
  appVersion.clear();
  device.clear();
  deviceId.clear();
  deviceIDFA.clear();
  deviceOS.clear();
  halvoraSavePath.clear();
  _level_started = false;
  source.clear();
  campaign.clear();
  creative.clear();
  tracker.clear();
  externalDeviceId.clear();
  sourceAppId.clear();
  installStore.clear();
  offlineTime = 0;
  offStartTime = 0;
  noAds = false;
  gameStartCount = 0;
  isLoadTimeAlreadySent = false;
  stopwatchStart = 0;
  HalvoraRemoteConfig::ResetState();
  HalvoraLocalization::localizationTexts.clear();
  HalvoraLocalization::currentLanguage = HalvoraLanguages::English;
  HalvoraLocalization::keyNotFound = false;
  HalvoraDebug::lastReportTime = 0;
}

// Joins kernel name and release, giving text of the form "Linux 5.10.0"; when the system call
// fails the name stands alone.
std::string HalvoraManager::OperatingSystem() {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

}  // namespace HalvoraSpace
