/*
 * Starts the attribution SDK and passes what it learns about the install to the manager, the
 * analytics events and the ad timing. Init creates the persistent object and runs StartupRoutine,
 * which waits for the manager, starts the SDK and then launches two independent polls, one for the
 * device id and one for the attribution. A found attribution goes through
 * SendAttributionToHalvora. SendAttribution and SendConversionData write the same values to the
 * manager's statics and to its saved settings, so the two must be changed together.
 */
#include "publisher_sdk/HalvoraAttribution.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "publisher_sdk/HalvoraManager.h"
#include "publisher_sdk/HalvoraRemoteConfig.h"

namespace HalvoraSpace {

namespace {

using engine::attribution::Attribution;
using engine::attribution::AttributionInfo;

engine::Routine WaitForSdk() {
  if (!HalvoraManager::initialized) co_await engine::WaitUntil([] { return HalvoraManager::initialized; });
}

}  // namespace

void HalvoraAttribution::ResetState() { instance = nullptr; }

void HalvoraAttribution::Init() {
  if (instance) return;
  engine::GameObject* go = engine::GameObject::Create("[HalvoraAttribution]");
  engine::DontDestroyOnLoad(go);
  instance = go->AddComponent<HalvoraAttribution>();
  engine::StartRoutine(instance->StartupRoutine(), instance.Get());
}

engine::Routine HalvoraAttribution::StartupRoutine() {
  co_await WaitForSdk();
  // Added before Attribution::Start, so the parameter is already in place when the SDK begins to
  // work.
  Attribution::AddGlobalCallbackParameter("app_version", HalvoraManager::appVersion);
  // The app token is not sent with the event: tokens stay out of analytics and logs.
  HalvoraManager::SendEvent("attribution_start", "");
  engine::attribution::AttributionConfig config;
  config.appToken = HalvoraRemoteConfig::gameSettings.adjust_id;
  config.environment = engine::attribution::Environment::Production;
  config.needsCost = true;
  // The two device ids run in opposite directions: here the manager's own id is given to the SDK,
  // while HalvoraManager::externalDeviceId receives the SDK's id in DeviceIdWait.
  config.externalDeviceId = HalvoraManager::deviceId;
  config.sendInBackground = true;
  Attribution::Start(config);
  engine::StartRoutine(DeviceIdWait(), this);
  engine::StartRoutine(AttributionPoll(), this);
}

// An empty id means the SDK has none yet, so this asks again every 0.5 s without an upper limit.
// It sets the manager's static and leaves the saved settings alone.
engine::Routine HalvoraAttribution::DeviceIdWait() {
  for (;;) {
    const std::string id = Attribution::GetAdid();
    if (!id.empty()) {
      HalvoraManager::externalDeviceId = id;
      co_return;
    }
    co_await engine::WaitForSecondsRealtime(0.5f);
  }
}

// The wait grows by 5 s per miss until it reaches 30 s. Misses at 5 s and 10 s make tryCount 2 and
// the next wait 10 s, so an attribution found by the third poll, at 20 s, is reported with
// tryCount 2.
engine::Routine HalvoraAttribution::AttributionPoll() {
  co_await engine::WaitForSecondsRealtime(5.0f);
  int tryCount = 0;
  float delay = 5.0f;
  for (;;) {
    if (std::optional<AttributionInfo> attribution = Attribution::GetAttribution()) {
      // A network equal to the current source is not sent again, but it still ends the polling.
      if (attribution->network != HalvoraManager::source) SendAttributionToHalvora(*attribution, tryCount);
      co_return;
    }
    ++tryCount;
    co_await engine::WaitForSecondsRealtime(delay);
    if (delay < 30.0f) delay += 5.0f;
  }
}

// A readable install referrer supplies the source, campaign and creative in place of the
// attribution's own; the tracker token, device id and ad group come from the attribution either
// way. An empty, unparsable or non-object referrer falls back to the attribution for all six.
void HalvoraAttribution::SendAttributionToHalvora(const AttributionInfo& attribution, int tryCount) {
  bool fromReferrer = false;
  if (!attribution.fbInstallReferrer.empty()) {
    std::optional<engine::JsonValue> value = engine::Json::Parse(attribution.fbInstallReferrer, "[Attribution] ");
    if (value && value->is_object()) {
      FbInstallReferrerData referrer;
      engine::Json::Overlay(*value, referrer, "[Attribution] ");
      const std::string& platform = referrer.fb_install_referrer_publisher_platform;
      HalvoraManager::SendAttribution(platform == "unknown" ? "fb_unknown" : platform,
                                      referrer.fb_install_referrer_campaign_group_name,
                                      referrer.fb_install_referrer_adgroup_name, attribution.trackerToken,
                                      attribution.adid, attribution.adgroup);
      fromReferrer = true;
    } else {
      engine::Debug::LogError("[Attribution] The install referrer could not be read; the attribution is used.");
    }
  }
  if (!fromReferrer) {
    HalvoraManager::SendAttribution(attribution.network, attribution.campaign, attribution.creative,
                                    attribution.trackerToken, attribution.adid, attribution.adgroup);
  }

  // The event carries the attribution as the SDK gave it, without the values substituted from the
  // referrer. A missing cost is sent as 0, so a 0 here does not prove that a cost was reported.
  AttributionRawData raw;
  raw.adid = attribution.adid;
  raw.network = attribution.network;
  raw.adgroup = attribution.adgroup;
  raw.campaign = attribution.campaign;
  raw.creative = attribution.creative;
  raw.clickLabel = attribution.clickLabel;
  raw.trackerName = attribution.trackerName;
  raw.trackerToken = attribution.trackerToken;
  raw.costType = attribution.costType;
  raw.costAmount = attribution.costAmount.value_or(0.0);
  raw.costCurrency = attribution.costCurrency;
  raw.fbInstallReferrer = attribution.fbInstallReferrer;
  raw.tryCount = tryCount;
  HalvoraManager::SendEvent("conversion_data", engine::Json::ToJson(raw));

  HalvoraRemoteConfig::UpdateAdTimingSettings(HalvoraRemoteConfig::adsConfig, attribution.campaign,
                                              HalvoraRemoteConfig::country);
}

// The strings are taken by value because the routine can suspend before it uses them, and
// references to a caller's temporaries could dangle by then.
engine::Routine HalvoraAttribution::SendAttribution(std::string source, std::string campaign, std::string creative,
                                                   std::string trackerToken, std::string externalDeviceId,
                                                   std::string adGroup) {
  co_await WaitForSdk();
  HalvoraManager::source = source;
  HalvoraManager::campaign = campaign;
  HalvoraManager::creative = creative;
  HalvoraManager::tracker = trackerToken;
  HalvoraManager::externalDeviceId = externalDeviceId;
  // The ad group is kept under the name sourceAppId, both here and in the saved settings.
  HalvoraManager::sourceAppId = adGroup;
  HalvoraSavedSettings& saved = HalvoraManager::halvoraSavedSettings;
  saved.source = source;
  saved.campaign = campaign;
  saved.creative = creative;
  saved.tracker = trackerToken;
  saved.externalDeviceId = externalDeviceId;
  saved.sourceAppId = adGroup;
  HalvoraManager::SaveSettings();
}

// The event goes out before the data is examined, so data without a source is still reported. With
// only "af_status" = "Organic", the source becomes "Organic" and the stored campaign stays as it
// was; with neither source key nothing is stored.
engine::Routine HalvoraAttribution::SendConversionData(std::map<std::string, std::string> data, std::string text) {
  co_await WaitForSdk();
  HalvoraManager::SendEvent("conversion_data", text);
  auto source = data.find("media_source");
  if (source == data.end()) source = data.find("af_status");
  if (source == data.end()) co_return;
  HalvoraManager::source = source->second;
  HalvoraManager::halvoraSavedSettings.source = source->second;
  if (auto campaign = data.find("campaign"); campaign != data.end()) {
    HalvoraManager::campaign = campaign->second;
    HalvoraManager::halvoraSavedSettings.campaign = campaign->second;
  }
  HalvoraManager::SaveSettings();
}

bool HalvoraAttribution::CheckSource() { return HalvoraManager::halvoraSavedSettings.source.empty(); }

}  // namespace HalvoraSpace
