#pragma once
// The core of the publisher SDK: its device and attribution state, its saved settings, the
// start-up sequence that ends with `initialized`, the frame-rate ping and the restart of the
// platform bridge after a long stay in the background. Lives on the persistent object
// "[Halvora]".
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "publisher_sdk/HalvoraIAPManager.h"
#include "publisher_sdk/HalvoraLanguages.h"
#include "publisher_sdk/HalvoraSavedSettings.h"
#include "publisher_sdk/RemoteGameConfig.h"

namespace HalvoraSpace {

class HalvoraManager : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "HalvoraSpace.HalvoraManager";

  /// Starts the SDK, once (later calls do nothing).
  static void Init();

  static void SaveSettings();
  static void LoadSettings();

  /// Now, in whole Unix seconds (UTC), rounded to the nearest second, halves to even.
  static int64_t CurrentTimestampInSeconds();

  // Analytics events (see HalvoraPlatformManager::SendEvent).
  static void SendEvent(const std::string& eventName, const std::string& context);
  static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
  static void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps);
  static void SendAdEvent(const std::string& eventName, const std::string& placement, const std::string& context,
                          bool batchMode);
  static void SendAdEvent(const std::string& eventName, const std::string& placement,
                          const std::string& networkName, const std::string& networkPlacementID, double revenue,
                          const std::string& context, bool batchMode);
  static void CrashReportCustomKey(const std::string& key, const std::string& value);

  /// The server clock in Unix seconds, -1 when it cannot be had; answered when the request ends.
  static void GetServerTime(std::function<void(int64_t)> onAnswer);
  static bool IsDebuggable();

  static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& val1 = std::nullopt,
                                      const std::optional<std::string>& val2 = std::nullopt,
                                      const std::optional<std::string>& val3 = std::nullopt,
                                      const std::optional<std::string>& val4 = std::nullopt,
                                      const std::optional<std::string>& val5 = std::nullopt);
  static void OverrideLanguage(HalvoraLanguages language);

  // Purchases and attribution (see HalvoraIAPManager and HalvoraAttribution).
  /// Reports a store purchase once the SDK is initialized (a routine on "[Halvora]").
  static void SendIAP(const HalvoraPurchase& purchaseEventArgs, bool valid);
  /// Stores an attribution in the statics and the saved settings once the SDK is initialized.
  static void SendAttribution(const std::string& source, const std::string& campaign, const std::string& creative,
                              const std::string& trackerToken, const std::string& externalDeviceId,
                              const std::string& adGroup);
  /// Conversion data as key-value pairs: "conversion_data" with `text`, source and campaign stored.
  static void SendConversionData(const std::map<std::string, std::string>& data, const std::string& text);
  /// True while the saved settings hold no source.
  static bool CheckSource();

  // Messages from the Java side (delivered to "[Halvora]").
  void GooleCMPCallback(const std::string& status);
  void TrackingPopupCallback(const std::string& status);
  void GetFcmTokenFromIos(const std::string& token);

  // Engine callbacks.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  static inline std::string halvoraVersion = "16-05-2024";
  static inline engine::Ref<HalvoraManager> instance;  // the component on "[Halvora]"
  static inline HalvoraSavedSettings halvoraSavedSettings;
  static inline bool initialized = false;
  static inline bool initStarted = false;
  static inline std::string trackingPopupStatus;
  static inline std::string googleCMPStatus;
  static inline std::string iosPushToken;
  static inline RemoteGameConfig remoteConfig;
  static inline int framesCountFPS = 0;
  static inline int64_t timePause = 0;
  static inline std::string appVersion;
  static inline std::string device;
  static inline std::string deviceId;
  static inline std::string deviceIDFA;
  static inline std::string deviceOS;
  static inline std::string halvoraSavePath;
  static inline bool _level_started = false;
  static inline std::string source, campaign, creative, tracker, externalDeviceId, sourceAppId;
  static inline std::string installStore;
  static inline float offlineTime = 0;
  static inline float offStartTime = 0;
  static inline float offlineWaitForSeconds = 10;
  static inline bool noAds = false;
  /// The publisher app token, from the settings file (see HalvoraConfig).
  static inline std::string appToken;
  static inline int gameStartCount = 0;
  static inline bool isLoadTimeAlreadySent = false;
  static constexpr const char* HALVORA_GAME_START_COUNT = "halvora_game_start_count";

  /// Back to the state before Init (a world reset: tests start clean). The settings and the
  /// ads plugged into the facade stay.
  static void ResetState();

 private:
  engine::Routine StartupRoutine();
  engine::Routine AdvertisingIdRoutine();
  engine::Routine PingRoutine();
  static std::string OperatingSystem();
  /// The launch counter one launch on, saved.
  static int CountLaunch();

  engine::Subscription cmpMessages, trackingMessages, tokenMessages;
  int logListener = -1;
  static inline double stopwatchStart = 0;  // real time at the start of Init
};

}  // namespace HalvoraSpace
