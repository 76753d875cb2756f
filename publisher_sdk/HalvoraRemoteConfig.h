#pragma once
// The publisher configuration: first the copy stored on the device (the cached answer of the
// last fetch, or the one shipped with the game), then the current one from the configuration
// server in two requests. Ends by setting `initialized`, whatever the server does.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.h"
#include "publisher_sdk/HalvoraRemoteJSONConfig.h"

namespace HalvoraSpace {

class HalvoraRemoteConfig {
 public:
  /// The configuration routine of the start-up; always ends with `initialized` true.
  static engine::Routine RemoteConfigRoutine();

  /// Applies the cached configuration file, or else the embedded one, of that game and version.
  static void LoadLocalGameConfig(const std::string& gameId, const std::string& version);
  /// Keeps the text of a full configuration as the cached file of this game and version.
  static void EmbedConfig(const std::string& jsonString, const std::string& gameId);
  /// The first request's address, with a new request id.
  static std::string BuildRemoteConfigUrl();
  /// One GET (with the app token when useAuth). onSuccess gets the answer's text; onError the
  /// text "Error while fetching remote config from " + url + ": " + the reason. Only https
  /// addresses, or http on a loopback address, are fetched.
  static engine::Routine GetRemoteConfig(std::string url, bool useAuth, std::function<void(std::string)> onSuccess,
                                         std::function<void(std::string)> onError);

  /// Applies a country or campaign override of the ad timing to `config`.
  static void UpdateAdTimingSettings(HalvoraAdsConfig& config, const std::string& campaign, const std::string& country);
  /// The banner switch.
  static bool GetBannerSettings();

  static bool IsGdprEnabled() { return gameInternalSettings.gdpr_enabled; }
  static bool IsGdprForEurope() { return gdpr; }
  static bool IsNotUserConsentSet() { return IsGdprEnabled() && IsGdprForEurope(); }
  static std::string GetRemoteConfigUrl() { return BuildRemoteConfigUrl(); }

  /// "GameConfig_" + gameId + "_" + version.
  static std::string ConfigName(const std::string& gameId, const std::string& version);

  static inline HalvoraRemoteJSONConfig remoteJsonConfig;
  static inline HalvoraGameSettings gameSettings;
  static inline HalvoraGameInternals gameInternalSettings;
  static inline HalvoraAdsConfig adsConfig;
  static inline HalvoraAdsInternals adsInternalSettings;
  static inline std::vector<HalvoraAdsPlacments> adsPlacmentSettings;
  static inline std::string version;
  static inline bool debug = false;
  static inline bool mediation_debugger = false;
  static inline bool gdpr = false;
  static inline std::string country;
  static inline bool initialized = false;

  /// Total time allowed for each of the two requests, in seconds.
  static inline double requestTimeoutSeconds = 10.0;

  /// Every record back to its state before any configuration was applied.
  static void ResetState();

 private:
  static void Apply(const HalvoraRemoteJSONConfig& config);
};

}  // namespace HalvoraSpace
