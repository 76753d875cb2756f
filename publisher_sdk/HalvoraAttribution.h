#pragma once
// The attribution SDK's glue: starts the SDK once the publisher configuration names its app
// token, records the SDK's device id, polls for the install attribution (5, 10, 20, 35, 55 and
// 80 s after the start, then every 30 s), stores it in the SDK's saved settings so that every
// later event carries it, reports it as "conversion_data" and lets it retune the ad timing.
#include <map>
#include <string>

#include "platform/attribution/Attribution.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace HalvoraSpace {

/// The context of "conversion_data".
struct AttributionRawData {
  std::string adid;
  std::string network;
  std::string adgroup;
  std::string campaign;
  std::string creative;
  std::string clickLabel;
  std::string trackerName;
  std::string trackerToken;
  std::string costType;
  double costAmount = 0;
  std::string costCurrency;
  std::string fbInstallReferrer;
  /// How many polls came before the one that found the attribution.
  int tryCount = 0;

  template <class V>
  void Fields(V& v) {
    v("adid", adid);
    v("network", network);
    v("adgroup", adgroup);
    v("campaign", campaign);
    v("creative", creative);
    v("clickLabel", clickLabel);
    v("trackerName", trackerName);
    v("trackerToken", trackerToken);
    v("costType", costType);
    v("costAmount", costAmount);
    v("costCurrency", costCurrency);
    v("fbInstallReferrer", fbInstallReferrer);
    v("tryCount", tryCount);
  }
};

/// The social network's install referrer inside an attribution.
struct FbInstallReferrerData {
  std::string fb_install_referrer_publisher_platform;
  std::string fb_install_referrer_campaign_group_name;
  std::string fb_install_referrer_adgroup_name;

  template <class V>
  void Fields(V& v) {
    v("fb_install_referrer_publisher_platform", fb_install_referrer_publisher_platform);
    v("fb_install_referrer_campaign_group_name", fb_install_referrer_campaign_group_name);
    v("fb_install_referrer_adgroup_name", fb_install_referrer_adgroup_name);
  }
};

class HalvoraAttribution : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "HalvoraSpace.HalvoraAttribution";

  /// Creates the persistent "[HalvoraAttribution]" object and starts the SDK from it (once).
  static void Init();

  /// Stores an attribution whose network differs from the saved source, reports it as
  /// "conversion_data" and retunes the ad timing for its campaign.
  static void SendAttributionToHalvora(const engine::attribution::AttributionInfo& attribution, int tryCount);

  /// Once the SDK is initialized: the six attribution values into the manager's statics and the
  /// saved settings, and the settings saved.
  static engine::Routine SendAttribution(std::string source, std::string campaign, std::string creative,
                                         std::string trackerToken, std::string externalDeviceId,
                                         std::string adGroup);
  /// Once the SDK is initialized: "conversion_data" with `text`, then the source ("media_source",
  /// else "af_status") and the campaign ("campaign") of the data stored.
  static engine::Routine SendConversionData(std::map<std::string, std::string> data, std::string text);
  /// True while the saved settings hold no source.
  static bool CheckSource();

  /// Back to the state before Init (a world reset).
  static void ResetState();

 private:
  engine::Routine StartupRoutine();
  engine::Routine DeviceIdWait();
  engine::Routine AttributionPoll();

  static inline engine::Ref<HalvoraAttribution> instance;
};

}  // namespace HalvoraSpace
