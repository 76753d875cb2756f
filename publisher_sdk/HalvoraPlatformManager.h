#pragma once
// The publisher's Java platform bridge: the analytics sending path and every call the SDK makes
// into the Java side. Calls that answer something throw engine::bridge::JavaException when the
// Java side fails; the analytics path and crash keys log the failure instead, so a broken bridge
// never stops the game's own flow.
#include <cstdint>
#include <string>

namespace HalvoraSpace {

class HalvoraPlatformManager {
 public:
  /// Sends one analytics event: dropped before the SDK is initialized and when the name is
  /// empty; otherwise its JSON body goes to the Java "SendEvent" with the fps text.
  static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                        const std::string& fps, const std::string& placement, const std::string& adNetwork,
                        const std::string& networkPlacementID, double revenue, bool batchMode);

  /// The JSON body of an event as SendEvent writes it, with the manager's current state.
  static std::string EventJson(int level, int stage, const std::string& context, const std::string& placement,
                               const std::string& adNetwork, const std::string& networkPlacementID,
                               double revenue, bool batchMode);

  // "com.firebase.wrapper.FirebaseJavaWrapper"
  static void CrashlyticsCustomKey(const std::string& key, const std::string& value);
  static void FirebaseLevelEnd(int64_t level);
  static void FirebaseAdRevenue(const std::string& adFormat, double revenue, const std::string& networkName,
                                const std::string& adUnitId);
  static void FirebaseNotifications();
  static std::string GetFcmToken();

  // "com.Halvora.HalvoraJava"
  static void Init(const std::string& appToken, const std::string& gameId);
  static void InitializeFB();
  static void ShowGoogleCMPPopup();
  static void ShowRatePopup();
  static std::string GetInstallStore();
  static void DetermineAdvertisingInfo();
  static bool CheckIdfa();
  static std::string Idfa();

  // "com.Halvora.HalvoraActivity"
  static int64_t GetApplicationStartTimestamp();
};

}  // namespace HalvoraSpace
