/*
 * Forwards the SDK's calls to static methods and fields of three Java classes and builds the JSON
 * body of analytics events. An event passes the two checks in SendEvent, is turned into text by
 * EventJson from the arguments and the static state of HalvoraManager, and goes to Java together
 * with the fps text. SendEvent and CrashlyticsCustomKey catch JavaException and log it. The
 * remaining forwards have no catch, so a failure there reaches their caller.
 */
#include "publisher_sdk/HalvoraPlatformManager.h"

#include "platform/bridge/JavaClass.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "publisher_sdk/HalvoraManager.h"
#include "publisher_sdk/HalvoraSendEventJson.h"

namespace HalvoraSpace {

namespace {

using engine::bridge::JavaClass;
using engine::bridge::JavaException;

// The function-local static is built on the first call, not at program start, and the same object
// then serves later calls.
const JavaClass& Halvora() {
  static const JavaClass c("com.Halvora.HalvoraJava");
  return c;
}
const JavaClass& Firebase() {
  static const JavaClass c("com.firebase.wrapper.FirebaseJavaWrapper");
  return c;
}
const JavaClass& Activity() {
  static const JavaClass c("com.Halvora.HalvoraActivity");
  return c;
}

}  // namespace

std::string HalvoraPlatformManager::EventJson(int level, int stage, const std::string& context,
                                              const std::string& placement, const std::string& adNetwork,
                                              const std::string& networkPlacementID, double revenue,
                                              bool batchMode) {
  HalvoraSendEventJson e;
  e.level = level;
  e.stage = stage;
  e.context = context;
  // The manager's fields are read at the moment of the call, so an event carries what they hold
  // then; a value filled in later does not reach events already built.
  e.app_ver = HalvoraManager::appVersion;
  e.device = HalvoraManager::device;
  e.device_id = HalvoraManager::deviceId;
  e.device_idfa = HalvoraManager::deviceIDFA;
  e.device_os = HalvoraManager::deviceOS;
  e.source = HalvoraManager::source;
  e.campaign = HalvoraManager::campaign;
  e.creative = HalvoraManager::creative;
  e.tracker = HalvoraManager::tracker;
  e.external_device_id = HalvoraManager::externalDeviceId;
  e.source_app_id = HalvoraManager::sourceAppId;
  e.placement = placement;
  e.ad_network = adNetwork;
  e.network_placement_id = networkPlacementID;
  // A revenue of -1 or lower is written as 0, while larger values pass unchanged: -1 gives 0 and
  // 0.02 stays 0.02.
  e.revenue = revenue > -1 ? revenue : 0;
  e.install_store = HalvoraManager::installStore;
  e.batch_mode = batchMode;
  return engine::Json::ToJson(e);
}

void HalvoraPlatformManager::SendEvent(const std::string& eventName, int level, int stage,
                                       const std::string& context, const std::string& fps,
                                       const std::string& placement, const std::string& adNetwork,
                                       const std::string& networkPlacementID, double revenue, bool batchMode) {
  // An early event is dropped without a log line and is not queued, so callers must wait for
  // `initialized` if the event matters. Both checks come before the JSON is built.
  if (!HalvoraManager::initialized) return;
  if (eventName.empty()) return;
  const std::string json =
      EventJson(level, stage, context, placement, adNetwork, networkPlacementID, revenue, batchMode);
  try {
    Halvora().CallStatic("SendEvent", eventName, json, fps);
  } catch (const JavaException& e) {
    engine::Debug::LogError("SendEvent " + eventName + " failed: " + e.what());
  }
}

// Unlike SendEvent this does not look at `initialized`, so keys can be set before the SDK has
// started.
void HalvoraPlatformManager::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
  try {
    Firebase().CallStatic("crashlyticsCustomKey", key, value);
  } catch (const JavaException& e) {
    engine::Debug::LogError("crashlyticsCustomKey " + key + " failed: " + e.what());
  }
}

void HalvoraPlatformManager::FirebaseLevelEnd(int64_t level) { Firebase().CallStatic("firebaseLevelEnd", level); }

void HalvoraPlatformManager::FirebaseAdRevenue(const std::string& adFormat, double revenue,
                                               const std::string& networkName, const std::string& adUnitId) {
  Firebase().CallStatic("firebaseAdRevenue", adFormat, revenue, networkName, adUnitId);
}

void HalvoraPlatformManager::FirebaseNotifications() { Firebase().CallStatic("firebaseNotifications"); }

std::string HalvoraPlatformManager::GetFcmToken() {
  // The method is looked up by this text at run time, so it must match the Java side letter for
  // letter; the C++ compiler cannot notice a difference.
  return Firebase().CallStatic<std::string>("getFcmTokeForHalvoraAnalytic");
}

void HalvoraPlatformManager::Init(const std::string& appToken, const std::string& gameId) {
  Halvora().CallStatic("Init", appToken, gameId);
}

void HalvoraPlatformManager::InitializeFB() { Halvora().CallStatic("initializeFB"); }

void HalvoraPlatformManager::ShowGoogleCMPPopup() { Halvora().CallStatic("ShowGoogleCMPPopup"); }

void HalvoraPlatformManager::ShowRatePopup() { Halvora().CallStatic("showRatePopup"); }

// Only returns the answer. EventJson reads HalvoraManager::installStore, so the caller has to
// store the result there for events to carry it.
std::string HalvoraPlatformManager::GetInstallStore() { return Halvora().CallStatic<std::string>("getInstallStore"); }

void HalvoraPlatformManager::DetermineAdvertisingInfo() { Halvora().CallStatic("determineAdvertisingInfo"); }

// This and Idfa read static Java fields rather than call methods, so they start no lookup of their
// own and give what the fields hold at that moment.
bool HalvoraPlatformManager::CheckIdfa() { return Halvora().GetStatic<bool>("CheckIdfa"); }

std::string HalvoraPlatformManager::Idfa() { return Halvora().GetStatic<std::string>("IDFA"); }

int64_t HalvoraPlatformManager::GetApplicationStartTimestamp() {
  return Activity().CallStatic<int64_t>("getApplicationStartTimestamp");
}

}  // namespace HalvoraSpace
