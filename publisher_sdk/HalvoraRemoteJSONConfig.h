#pragma once
// The publisher configuration as the configuration server sends it, section by section, and the
// answer of the first configuration request.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Json.h"
#include "publisher_sdk/HalvoraLocalization.h"
#include "publisher_sdk/RemoteGameConfig.h"

namespace HalvoraSpace {

/// A JSON object read as a list of (name, value) in the order of the text (the first match of
/// a walk through it wins, so the order matters).
template <class V>
struct NamedList {
  std::vector<std::pair<std::string, V>> entries;
};

struct HalvoraGameSettings {
  std::string facebook_id;
  std::string facebook_name;
  std::string facebook_client_token;
  std::string ga_key;
  std::string ga_secret;
  std::string admob_id;
  std::string adjust_id;
  std::string adjust_level_end_token;
  int adjust_level_end = -1;
  int firebase_level_end = -1;
  std::vector<std::string> adjust_iap_tokens;
  int notification_level_show = 0;

  template <class V>
  void Fields(V& v) {
    v("facebook_id", facebook_id);
    v("facebook_name", facebook_name);
    v("facebook_client_token", facebook_client_token);
    v("ga_key", ga_key);
    v("ga_secret", ga_secret);
    v("admob_id", admob_id);
    v("adjust_id", adjust_id);
    v("adjust_level_end_token", adjust_level_end_token);
    v("adjust_level_end", adjust_level_end);
    v("firebase_level_end", firebase_level_end);
    v("adjust_iap_tokens", adjust_iap_tokens);
    v("notification_level_show", notification_level_show);
  }
};

struct HalvoraGameInternals {
  bool gdpr_enabled = false;
  bool offline_time_enabled = false;
  bool banner_enabled = true;
  bool interstitial_enabled = true;
  bool rewarded_enabled = true;
  bool notification_enabled = true;
  bool firebase_ads_events_enabled = true;
  bool use_banner_version_settings = false;
  bool s2s_adjust_iap_events = true;

  template <class V>
  void Fields(V& v) {
    v("gdpr_enabled", gdpr_enabled);
    v("offline_time_enabled", offline_time_enabled);
    v("banner_enabled", banner_enabled);
    v("interstitial_enabled", interstitial_enabled);
    v("rewarded_enabled", rewarded_enabled);
    v("notification_enabled", notification_enabled);
    v("firebase_ads_events_enabled", firebase_ads_events_enabled);
    v("use_banner_version_settings", use_banner_version_settings);
    v("s2s_adjust_iap_events", s2s_adjust_iap_events);
  }
};

/// Timing overrides; a timing without a value leaves the configured one in place.
struct HalvoraAdsTimingConfig {
  std::optional<int> after_first_start;
  std::optional<int> after_start;
  std::optional<int> after_rewarded;
  std::optional<int> between_interstitial;
};

struct CountryTier {
  std::vector<std::string> Countries;
  HalvoraAdsTimingConfig Settings;

  template <class V>
  void Fields(V& v) {
    v("Countries", Countries);
    v("Settings", Settings);
  }
};

struct AdsConfiguration {
  NamedList<CountryTier> Countries;
  NamedList<HalvoraAdsTimingConfig> Campaigns;

  template <class V>
  void Fields(V& v) {
    v("Countries", Countries);
    v("Campaigns", Campaigns);
  }
};

struct HalvoraAdsConfig {
  int after_start = 30;
  int between_interstitial = 35;
  std::vector<int> between_interstitial_array;
  int after_rewarded = 45;
  int after_first_start = 0;
  std::vector<AdsConfiguration> additional_time_settings;
  bool test_ads = false;

  template <class V>
  void Fields(V& v) {
    v("after_start", after_start);
    v("between_interstitial", between_interstitial);
    v("between_interstitial_array", between_interstitial_array);
    v("after_rewarded", after_rewarded);
    v("after_first_start", after_first_start);
    v("additional_time_settings", additional_time_settings);
    v("test_ads", test_ads);
  }
};

struct HalvoraAdsInternals {
  std::string banner_id;
  std::string interstitial_id;
  std::string rewarded_id;
  std::string banner_enabled;  // "true" / "false"; anything else counts as no value

  template <class V>
  void Fields(V& v) {
    v("banner_id", banner_id);
    v("interstitial_id", interstitial_id);
    v("rewarded_id", rewarded_id);
    v("banner_enabled", banner_enabled);
  }
};

struct HalvoraAdsPlacments {
  std::string placement;
  std::string status;
  std::string type;

  template <class V>
  void Fields(V& v) {
    v("placement", placement);
    v("status", status);
    v("type", type);
  }
};

/// The full configuration; a section the text lacks stays unset.
struct HalvoraRemoteJSONConfig {
  std::optional<RemoteGameConfig> game_config;
  std::optional<HalvoraGameSettings> game_settings;
  std::optional<HalvoraGameInternals> internals;
  std::optional<HalvoraAdsConfig> ad_config;
  std::optional<HalvoraAdsInternals> ad_internals;
  std::optional<std::vector<HalvoraAdsPlacments>> ads_placements;
  std::optional<std::vector<LocalizationData>> localization;
  std::string version;
  bool debug = false;
  bool mediation_debugger = false;
  std::string gdpr;

  /// Reads the text. Every member that cannot be read is logged as an error (with `logPrefix`)
  /// and the rest is still read. Text that is not a JSON object, or an object holding none of
  /// the members above (`{}`, a stray document), gives nothing, with an error line.
  static std::optional<HalvoraRemoteJSONConfig> Parse(std::string_view text, std::string_view logPrefix);
};

/// The answer of the first configuration request.
struct RemoteConfigResponse {
  std::string version;
  bool debug = false;
  bool mediation_debugger = false;
  bool gdpr = false;
  std::string country;
  std::string url;

  template <class V>
  void Fields(V& v) {
    v("version", version);
    v("debug", debug);
    v("mediation_debugger", mediation_debugger);
    v("gdpr", gdpr);
    v("country", country);
    v("url", url);
  }
};

}  // namespace HalvoraSpace

namespace engine {

template <class V>
struct JsonField<HalvoraSpace::NamedList<V>> {
  static void Write(JsonWriter& w, const HalvoraSpace::NamedList<V>& list) {
    w.BeginObject();
    for (const auto& [name, value] : list.entries) w(name, value);
    w.EndObject();
  }
  static bool Read(const JsonValue& j, HalvoraSpace::NamedList<V>& list, JsonReader& r) {
    if (!j.is_object()) {
      r.WrongType(j, "an object");
      return false;
    }
    HalvoraSpace::NamedList<V> fresh;
    for (auto it = j.begin(); it != j.end(); ++it) {
      V value{};
      r.PushMember(it.key());
      const bool ok = r.Read(it.value(), value);
      r.Pop();
      if (!ok) return false;
      fresh.entries.emplace_back(it.key(), std::move(value));
    }
    list = std::move(fresh);
    return true;
  }
};

template <>
struct JsonField<HalvoraSpace::HalvoraAdsTimingConfig> {
  using T = HalvoraSpace::HalvoraAdsTimingConfig;
  template <class F>
  static void Each(F&& f, T& t) {
    f("after_first_start", t.after_first_start);
    f("after_start", t.after_start);
    f("after_rewarded", t.after_rewarded);
    f("between_interstitial", t.between_interstitial);
  }
  static void Write(JsonWriter& w, const T& t) {
    w.BeginObject();
    Each([&](std::string_view name, const std::optional<int>& value) {
      if (value) w(name, *value);
    }, const_cast<T&>(t));
    w.EndObject();
  }
  static bool Read(const JsonValue& j, T& t, JsonReader& r) {
    if (!j.is_object()) {
      r.WrongType(j, "an object");
      return false;
    }
    T fresh;
    Each([&](std::string_view name, std::optional<int>& value) {
      auto it = j.find(name);
      if (it == j.end() || it->is_null()) return;
      int read = 0;
      r.PushMember(name);
      if (r.Read(*it, read)) value = read;
      r.Pop();
    }, fresh);
    t = fresh;
    return true;
  }
};

}  // namespace engine
