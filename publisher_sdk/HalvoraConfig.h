#pragma once
// The SDK's application settings (game id, app token, configuration server, keys; read from
// content/settings/publisher.json, never written in code or logged), the start-up hook, and the
// place names the game passes with ads and currency changes.
#include <string>

namespace HalvoraSpace {

/// The settings file's content.
struct PublisherSettings {
  std::string gameId;
  std::string appToken;
  /// Base address of the publisher's configuration server (https). Empty: none is reachable
  /// from this build, and the SDK starts on the cached or embedded configuration.
  std::string serverAddress;
  std::string mediationKey;

  template <class V>
  void Fields(V& v) {
    v("gameId", gameId);
    v("appToken", appToken);
    v("serverAddress", serverAddress);
    v("mediationKey", mediationKey);
  }
};

class HalvoraConfig {
 public:
  /// The start-up hook, run by the host before the first scene loads: reads the settings (once)
  /// and starts the SDK.
  static void init();

  /// Reads a settings file into gameId, HalvoraManager::appToken, serverAddress and
  /// mediationKey. A missing or unreadable file logs an error and keeps the values as they are.
  static bool LoadSettings(const std::string& file);
  /// content/settings/publisher.json.
  static std::string DefaultSettingsFile();

  /// The host's --config-server: replaces the settings' server address from now on.
  static void SetServerAddressOverride(const std::string& url);

  static inline std::string gameId;
  static inline std::string serverAddress;
  static inline std::string mediationKey;

  static constexpr const char* INT_LEVEL_COMPLETED = "int_level_completed";
  static constexpr const char* INT_LEVEL_FAILED = "int_level_failed";
  static constexpr const char* INT_POWER_UP_SELECTED = "int_power_up_selected";
  static constexpr const char* INT_POWER_UP_FIRST_SELECTION = "int_power_up_first_selection";
  static constexpr const char* REW_TALENT = "rew_talent";
  static constexpr const char* REW_EXTRA_POWER_UP = "rew_extra_power_up";
  static constexpr const char* REW_FORCE_POWER_UP = "rew_force_power_up";
  static constexpr const char* REW_REROLL_POWER_UP = "rew_reroll_power_up";
  static constexpr const char* REW_REVIVE = "rew_revive";
  static constexpr const char* REW_TAP_TIME_BAR = "rew_tap_time_bar";
  static constexpr const char* REW_REWARDABLE_OBSTACLE = "rew_rewardable_obstacle";
  static constexpr const char* REW_SHOP_LOOTBOX = "rew_shop_lootbox";
  static constexpr const char* CURRENCY_INCOME_LEVEL_COMPLETED = "currency_income_level_completed";
  static constexpr const char* CURRENCY_INCOME_SHOP = "currency_income_shop";
  static constexpr const char* CURRENCY_INCOME_DISCORD = "currency_income_discord";
  static constexpr const char* CURRENCY_INCOME_CROSSPROMO = "currency_cross_promo";
  static constexpr const char* CURRENCY_INCOME_CONSOLE = "currency_income_console";
  static constexpr const char* CURRENCY_OUTCOME_TALENTS = "currency_outcome_talents";
  static constexpr const char* CURRENCY_OUTCOME_SHOP = "currency_outcome_shop";
  static constexpr const char* CURRENCY_INCOME_TUTORIAL = "currency_income_tutorial";

 private:
  static inline bool settingsLoaded = false;
  static inline std::string serverOverride;
};

}  // namespace HalvoraSpace
