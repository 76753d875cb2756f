#pragma once
// The SDK started on a publisher configuration of the test's own (laid down as the cached copy,
// the configuration server being unreachable), on the fake ad network and attribution service.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/attribution/FakeAttribution.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/mediation/FakeNetwork.h"
#include "publisher_sdk/HalvoraAds.h"
#include "tests/publisher_sdk/SdkFixture.h"

namespace sdktest {

using engine::attribution::FakeAttribution;
using engine::mediation::AdFormat;
using engine::mediation::FakeNetwork;
using engine::mediation::UnitScript;
using HalvoraSpace::HalvoraAds;

class AdsFixture : public SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    config = engine::JsonValue::parse(R"({
      "version": "", "debug": false, "mediation_debugger": false, "gdpr": "false",
      "game_settings": {"adjust_id": "", "adjust_iap_tokens": []},
      "internals": {"offline_time_enabled": false, "banner_enabled": true, "interstitial_enabled": true,
                    "rewarded_enabled": true, "firebase_ads_events_enabled": true, "s2s_adjust_iap_events": true},
      "ad_config": {"after_start": 0, "between_interstitial": 0, "after_rewarded": 0, "after_first_start": 0,
                    "test_ads": false},
      "ad_internals": {"banner_id": "ban-unit", "interstitial_id": "int-unit", "rewarded_id": "rew-unit"},
      "ads_placements": [],
      "game_config": {"AppOpenAdsData": ""}
    })");
  }

  /// Starts the SDK on `config` and steps until the ads are set up.
  void StartAds() {
    ASSERT_TRUE(engine::Files::WriteAtomic(CachePath(), config.dump()));
    ASSERT_TRUE(StartSdk());
    adsStart = engine::Time::time();
    ASSERT_TRUE(world->RunUntil([] { return HalvoraAds::adsSdkInitialized && FakeNetwork::Loads().size() > 0; }, 600));
  }

  static std::vector<SentEvent> Named(const std::string& name) {
    std::vector<SentEvent> out;
    for (SentEvent& e : Events())
      if (e.name == name) out.push_back(std::move(e));
    return out;
  }
  static int Count(const std::string& name) { return static_cast<int>(Named(name).size()); }
  /// The names of the events sent since `from` (an index into Events()), pings left out.
  static std::vector<std::string> NamesSince(size_t from) {
    std::vector<std::string> out;
    std::vector<SentEvent> all = Events();
    for (size_t i = from; i < all.size(); ++i)
      if (all[i].name != "ping") out.push_back(all[i].name);
    return out;
  }

  void RunToGameTime(double t) {
    world->RunUntil([t] { return engine::Time::timeAsDouble() + 1e-6 >= t; }, 1000000);
  }

  engine::JsonValue config;
  double adsStart = 0;  // game time at which the ads started
};

}  // namespace sdktest
