/*
 * Brings the publisher settings from stored text or from the server into static records that the
 * rest of the SDK reads. RemoteConfigRoutine first applies the local copy, then asks the server
 * for a short answer whose `url` leads to the full configuration. Parse turns such text into
 * optional sections and Apply copies those present over the current records. The ad timing is
 * adjusted after that, because it edits the record Apply has just written. `initialized` is set
 * last on each path of the routine, so code that waits for it sees the finished result.
 */
#include "publisher_sdk/HalvoraRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Random.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"
#include "publisher_sdk/HalvoraConfig.h"
#include "publisher_sdk/HalvoraLocalization.h"
#include "publisher_sdk/HalvoraManager.h"

namespace HalvoraSpace {

namespace {

constexpr std::string_view RemotePrefix = "[REMOTECONFIG] ";
constexpr std::string_view LocalPrefix = "LoadLocalGameConfig Resources exception: ";

std::string Lower(std::string text) {
  // Bytes go through unsigned char because std::tolower has undefined behaviour for negative
  // values, which a plain char can hold for non-ASCII text.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of blanks only has no first character to keep; without this exit the substr below would
  // get npos as its start and throw.
  if (first == std::string::npos) return "";
  // The +1 keeps the last character: in " true\n" the first kept index is 1 and the last is 4, so
  // 4 - 1 + 1 = 4 characters remain.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The "gdpr" text of a stored configuration: "true" or "false" in any case, blanks around
/// allowed; no text is false.
bool GdprText(const std::string& text) {
  const std::string t = Lower(Trim(text));
  if (t.empty() || t == "false") return false;
  if (t == "true") return true;
  // Other text, such as "1" or "yes", is reported and counts as false.
  engine::Debug::LogError(std::string(LocalPrefix) + "gdpr is not a boolean: " + text);
  return false;
}

std::string ServerBase() {
  // Trailing slashes go because the caller appends a path that begins with one. An address of
  // slashes only ends up empty, which the loop's empty() test allows for.
  std::string base = HalvoraConfig::serverAddress;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

/// The text resource shipped with the game (content/publisher/<name>.json).
std::optional<std::string> EmbeddedText(const std::string& name) {
  std::optional<std::string> path = engine::Files::SafeJoin(engine::Application::contentPath() + "/publisher", name);
  if (!path) return std::nullopt;
  return engine::Files::ReadText(*path + ".json");
}

}  // namespace

std::optional<HalvoraRemoteJSONConfig> HalvoraRemoteJSONConfig::Parse(std::string_view text,
                                                                      std::string_view logPrefix) {
  std::optional<engine::JsonValue> value = engine::Json::Parse(text, logPrefix);
  if (!value) return std::nullopt;
  if (!value->is_object()) {
    engine::Debug::LogError(std::string(logPrefix) + "the configuration is not a JSON object");
    return std::nullopt;
  }
  // Such an answer carries nothing to apply; taken as a configuration it would empty the
  // localisation table and replace the last good cached copy.
  static constexpr std::string_view known[] = {"game_config", "game_settings", "internals", "ad_config",
                                               "ad_internals", "ads_placements", "localization", "version",
                                               "debug", "mediation_debugger", "gdpr"};
  // A null member counts as absent, just as in the two readers below: {"version": null} is
  // refused, while {"debug": false} is accepted.
  const bool anyKnown = std::any_of(std::begin(known), std::end(known), [&](std::string_view name) {
    auto it = value->find(name);
    return it != value->end() && !it->is_null();
  });
  if (!anyKnown) {
    engine::Debug::LogError(std::string(logPrefix) +
                            "the configuration holds none of the known sections; it is neither applied nor kept");
    return std::nullopt;
  }
  HalvoraRemoteJSONConfig config;
  engine::JsonReader reader(logPrefix);
  // Reads straight into the field, so an absent or null member leaves the default from the struct.
  // Each PushMember needs its Pop, or later members would be read under the wrong name.
  auto member = [&](std::string_view name, auto& field) {
    auto it = value->find(name);
    if (it == value->end() || it->is_null()) return;
    reader.PushMember(name);
    reader.Read(*it, field);
    reader.Pop();
  };
  // Reads into a fresh value and fills the slot only when the read succeeds. A section that fails
  // therefore stays unset, and Apply treats it like one the text lacks.
  auto section = [&](std::string_view name, auto& slot) {
    auto it = value->find(name);
    if (it == value->end() || it->is_null()) return;
    typename std::remove_reference_t<decltype(slot)>::value_type fresh{};
    reader.PushMember(name);
    if (reader.Read(*it, fresh)) slot = std::move(fresh);
    reader.Pop();
  };
  section("game_config", config.game_config);
  section("game_settings", config.game_settings);
  section("internals", config.internals);
  section("ad_config", config.ad_config);
  section("ad_internals", config.ad_internals);
  section("ads_placements", config.ads_placements);
  section("localization", config.localization);
  member("version", config.version);
  member("debug", config.debug);
  member("mediation_debugger", config.mediation_debugger);
  member("gdpr", config.gdpr);
  return config;
}

// The cached file and the embedded resource share this name, the latter with ".json" added. As the
// version is part of it, a new game version does not pick up the cache of the previous one.
std::string HalvoraRemoteConfig::ConfigName(const std::string& gameId, const std::string& version) {
  return "GameConfig_" + gameId + "_" + version;
}

engine::Routine HalvoraRemoteConfig::RemoteConfigRoutine() {
  const std::string gameId = HalvoraConfig::gameId;
  // Runs before the first request, so the stored settings are in place while the server is awaited
  // and remain if either request fails.
  LoadLocalGameConfig(gameId, engine::Application::version());

  const std::string firstUrl = BuildRemoteConfigUrl();
  std::string firstText;
  // The lambda writes to a local of this coroutine by reference; that holds because `first` is
  // awaited here, while the local is still alive. The error callback only logs, so an empty text
  // is the sign of failure below.
  engine::Routine first = GetRemoteConfig(
      firstUrl, true, [&](std::string text) { firstText = std::move(text); },
      [](std::string error) { engine::Debug::LogError("[REMOTECONFIG] 1st remote config error: " + error); });
  co_await first;

  std::optional<engine::JsonValue> firstValue;
  if (!firstText.empty()) firstValue = engine::Json::Parse(firstText, RemotePrefix);
  if (!firstValue || !firstValue->is_object()) {
    // A failed fetch still ends the start-up wait; the game goes on with the local settings
    // applied above.
    initialized = true;
    engine::Debug::LogError("Problem with getting 1st remote config.");
    co_return;
  }
  RemoteConfigResponse response;
  engine::Json::Overlay(*firstValue, response, RemotePrefix);

  std::string secondText;
  engine::Routine second = GetRemoteConfig(
      response.url, false, [&](std::string text) { secondText = std::move(text); },
      [](std::string error) { engine::Debug::LogError("[REMOTECONFIG] 2nd remote config error: " + error); });
  co_await second;
  if (secondText.empty()) {
    initialized = true;
    engine::Debug::LogError("Problem with getting 2nd remote config from URL: " + response.url);
    co_return;
  }

  engine::Guarded("remote configuration", [&] {
    std::optional<HalvoraRemoteJSONConfig> config = HalvoraRemoteJSONConfig::Parse(secondText, RemotePrefix);
    if (config) {
      Apply(*config);
      // Only the full configuration sets `version`; LoadLocalGameConfig leaves it alone, so it
      // stays empty until a fetch has succeeded.
      version = config->version;
    }
    // These four come from the first answer and replace the local values even when the full
    // configuration could not be read.
    debug = response.debug;
    mediation_debugger = response.mediation_debugger;
    gdpr = response.gdpr;
    country = response.country;
    // Must follow Apply, which would overwrite the override with the base timing, and needs
    // `country` from the line above. The cached text is the server's own, without the override, so
    // the next launch starts from the base numbers again.
    UpdateAdTimingSettings(adsConfig, HalvoraManager::campaign, country);
    // Only a readable configuration replaces the cached one: a broken answer must not stand in
    // the way of the last good copy, or of the embedded one, at the next launch.
    if (config) EmbedConfig(secondText, gameId);
  });
  initialized = true;
}

void HalvoraRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& version) {
  const std::string name = ConfigName(gameId, version);
  std::string text;
  std::optional<std::string> cachePath = engine::Files::SafeJoin(engine::Application::persistentDataPath(), name);
  // A missing file is normal on a first launch and only logged; a file that cannot be read is an
  // error. Both leave `text` empty, which leads to the embedded copy below.
  if (cachePath && engine::Files::Exists(*cachePath)) {
    std::optional<std::string> cached = engine::Files::ReadText(*cachePath);
    if (cached) {
      text = std::move(*cached);
    } else {
      engine::Debug::LogError("LoadLocalGameConfig exception: could not read " + *cachePath);
    }
  } else {
    engine::Debug::Log("Local GameConfig for version " + version + " not found");
  }

  engine::Guarded("LoadLocalGameConfig", [&] {
    std::optional<HalvoraRemoteJSONConfig> config;
    if (!engine::Json::IsBlank(text)) {
      config = HalvoraRemoteJSONConfig::Parse(text, LocalPrefix);
      if (!config) text.clear();  // an unreadable cached copy: take the embedded one instead
    }
    // True when there was no cached text and also when it was cleared just above, so one branch
    // serves both cases.
    if (engine::Json::IsBlank(text)) {
      std::optional<std::string> embedded = EmbeddedText(name);
      if (!embedded || engine::Json::IsBlank(*embedded)) {
        engine::Debug::Log("Embedded GameConfig for version " + version + " not found");
        return;
      }
      config = HalvoraRemoteJSONConfig::Parse(*embedded, LocalPrefix);
    }
    // Reached with nothing when the embedded text cannot be parsed either; the records then keep
    // their present values.
    if (!config) return;
    Apply(*config);
    debug = config->debug;
    mediation_debugger = config->mediation_debugger;
    // The full configuration holds gdpr as text, whereas the first server answer holds a boolean,
    // so only this path needs the conversion.
    gdpr = GdprText(config->gdpr);
  });
}

void HalvoraRemoteConfig::EmbedConfig(const std::string& jsonString, const std::string& gameId) {
  // Uses the running game's version, the same one RemoteConfigRoutine passes to
  // LoadLocalGameConfig, so the next launch of that version finds the file.
  std::optional<std::string> path = engine::Files::SafeJoin(engine::Application::persistentDataPath(),
                                                            ConfigName(gameId, engine::Application::version()));
  if (!path || !engine::Files::WriteAtomic(*path, jsonString)) {
    engine::Debug::LogError("Save exception: could not write the cached configuration");
  }
}

std::string HalvoraRemoteConfig::BuildRemoteConfigUrl() {
  using engine::http::PercentEncode;
  // Drawn anew on each call, so two calls give different addresses; GetRemoteConfigUrl does not
  // return the address that was actually fetched.
  const int requestId = engine::Random::Range(100000000, 900000000);
  return ServerBase() + "/configs/version/" + PercentEncode(HalvoraConfig::gameId) + "/" +
         PercentEncode(engine::Application::version()) + "?request_id=" + std::to_string(requestId) +
         "&device_idfa=" + PercentEncode(HalvoraManager::deviceIDFA) +
         "&device_id=" + PercentEncode(HalvoraManager::deviceId);
}

// The parameters are taken by value because a coroutine outlives the expression that started it,
// and references to temporaries would dangle after the first suspension. One of the two callbacks
// is called once the answer is there.
engine::Routine HalvoraRemoteConfig::GetRemoteConfig(std::string url, bool useAuth,
                                                     std::function<void(std::string)> onSuccess,
                                                     std::function<void(std::string)> onError) {
  // The answer lands in shared state: the routine may be gone by the time it arrives.
  auto answer = std::make_shared<std::optional<engine::http::HttpResponse>>();
  if (engine::http::IsHttpsOrLoopback(url)) {
    engine::http::HttpRequest request;
    request.url = url;
    // The wait below has no limit of its own and ends only when the client delivers an answer, so
    // this value is what bounds it.
    request.timeoutSeconds = requestTimeoutSeconds;
    if (useAuth) request.headers.emplace_back("Authorization", "Bearer " + HalvoraManager::appToken);
    engine::http::HttpClient::Get(std::move(request),
                                  [answer](const engine::http::HttpResponse& r) { *answer = r; });
    // Named first: an owning capture inside a co_await expression is not safe (see Routine.h).
    std::function<bool()> arrived = [answer] { return answer->has_value(); };
    co_await engine::WaitUntil(arrived);
  } else {
    // A refused address is turned into a failed response without any request or suspension, so
    // both branches end in the same check below.
    engine::http::HttpResponse refused;
    refused.error = "the address must be https (http only on this machine's loopback)";
    *answer = refused;
  }
  if ((*answer)->success) {
    // A successful answer may have an empty body; RemoteConfigRoutine treats that as a failure
    // too.
    onSuccess((*answer)->body);
  } else {
    onError("Error while fetching remote config from " + url + ": " + (*answer)->error);
  }
}

// Covers the records of this class only: HalvoraManager::remoteConfig and the localisation table,
// which Apply also writes, are not touched, nor is requestTimeoutSeconds.
void HalvoraRemoteConfig::ResetState() {
  remoteJsonConfig = {};
  gameSettings = {};
  gameInternalSettings = {};
  adsConfig = {};
  adsInternalSettings = {};
  adsPlacmentSettings.clear();
  version.clear();
  debug = false;
  mediation_debugger = false;
  gdpr = false;
  country.clear();
  initialized = false;
}

// Merges section by section: one that is unset leaves the earlier record, for example the one from
// the local copy. `remoteJsonConfig` is replaced as a whole, so it can show a section as unset
// while its record still holds older values. `version` and the flags are left to the callers.
void HalvoraRemoteConfig::Apply(const HalvoraRemoteJSONConfig& config) {
  remoteJsonConfig = config;
  // Localisation is the exception to that merge: without the section, Setup gets an empty list.
  HalvoraLocalization::Setup(config.localization.value_or(std::vector<LocalizationData>{}));
  if (config.game_config) HalvoraManager::remoteConfig = *config.game_config;
  if (config.game_settings) gameSettings = *config.game_settings;
  if (config.internals) gameInternalSettings = *config.internals;
  if (config.ad_config) adsConfig = *config.ad_config;
  if (config.ad_internals) adsInternalSettings = *config.ad_internals;
  if (config.ads_placements) adsPlacmentSettings = *config.ads_placements;
}

void HalvoraRemoteConfig::UpdateAdTimingSettings(HalvoraAdsConfig& config, const std::string& campaign,
                                                 const std::string& country) {
  const std::string lowerCampaign = Lower(campaign);
  // Entries are tried in order and the first with a match decides. Within an entry a country match
  // goes before a campaign match.
  for (const AdsConfiguration& entry : config.additional_time_settings) {
    const HalvoraAdsTimingConfig* winner = nullptr;
    for (const auto& [tierName, tier] : entry.Countries.entries) {
      // The country must match exactly, including case. The first tier listing it wins, so the
      // order in the JSON text matters.
      if (std::find(tier.Countries.begin(), tier.Countries.end(), country) != tier.Countries.end()) {
        winner = &tier.Settings;
        break;
      }
    }
    if (!winner) {
      for (const auto& [keyword, timing] : entry.Campaigns.entries) {
        // A campaign matches when it contains the keyword in any case: keyword "FB" matches
        // "spring_fb_2". An empty keyword matches every campaign, since find returns 0 for it.
        if (lowerCampaign.find(Lower(keyword)) != std::string::npos) {
          winner = &timing;
          break;
        }
      }
    }
    if (!winner) continue;
    // Copied before the assignments: `winner` lives inside `config`.
    const HalvoraAdsTimingConfig timing = *winner;
    // Only the values the override holds are replaced. With after_start 30 and
    // between_interstitial 35, an override of just between_interstitial 60 gives 30 and 60.
    if (timing.after_first_start) config.after_first_start = *timing.after_first_start;
    if (timing.after_start) config.after_start = *timing.after_start;
    if (timing.after_rewarded) config.after_rewarded = *timing.after_rewarded;
    if (timing.between_interstitial) config.between_interstitial = *timing.between_interstitial;
    // Ends the search even when the matching timing held no values, so later entries are not
    // consulted.
    return;
  }
}

bool HalvoraRemoteConfig::GetBannerSettings() {
  if (gameInternalSettings.use_banner_version_settings) {
    // The text switch counts only while use_banner_version_settings is on. "TRUE" gives true; an
    // empty text or one with blanks around it matches neither word and falls back to the boolean
    // in the internals.
    const std::string value = Lower(adsInternalSettings.banner_enabled);
    if (value == "true") return true;
    if (value == "false") return false;
  }
  return gameInternalSettings.banner_enabled;
}

}  // namespace HalvoraSpace
