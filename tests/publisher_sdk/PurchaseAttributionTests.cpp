// Purchase analytics ("iap", "iap_restore", the attribution purchase event) and the attribution
// glue (start, device id, install-attribution poll, forwarding, retuning of the ad timing).
#include <gmock/gmock.h>

#include "platform/engine/Prefs.h"
#include "publisher_sdk/HalvoraAttribution.h"
#include "publisher_sdk/HalvoraIAPManager.h"
#include "publisher_sdk/HalvoraRemoteConfig.h"
#include "tests/publisher_sdk/AdsFixture.h"

using namespace sdktest;
using engine::attribution::AttributionInfo;
using HalvoraSpace::HalvoraIAPManager;
using HalvoraSpace::HalvoraPurchase;
using HalvoraSpace::HalvoraRemoteConfig;

namespace {

// Sets up a remote configuration with an attribution app token and two product entries, one well
// formed and one with a part too many, so tests can follow a purchase with and without an event
// token.
class PurchaseAttributionTests : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    config["game_settings"] = {{"adjust_id", "attr-app"},
                               {"adjust_iap_tokens", {"com.g.noads:tok1", "com.g.gems:a:b"}}};
  }
  // A missing or unreadable settings file gives a null value here instead of stopping the test.
  engine::JsonValue SavedFile() const {
    return engine::Json::Parse(engine::Files::ReadText(SettingsPath()).value_or("")).value_or(engine::JsonValue());
  }
  // The attribution SDK does not have to be running when StartAds returns, so the world is run
  // until it is. A test about a configuration without a token cannot use this helper, as the wait
  // would fail.
  void StartAttribution() {
    StartAds();
    ASSERT_TRUE(world->RunUntil([] { return engine::attribution::Attribution::IsStarted(); }, 60));
  }
};

// A complete install answer in which only the network and the referrer vary. Its campaign name
// contains, in another case, the keyword that the timing rules of the install test look for.
AttributionInfo Install(std::string network, std::string referrer = "") {
  AttributionInfo a;
  a.adid = "adid-9";
  a.network = std::move(network);
  a.adgroup = "group-1";
  a.campaign = "TikTok_Promo_2";
  a.creative = "creative-3";
  a.trackerName = "tracker name";
  a.trackerToken = "trk4";
  a.costAmount = 0.5;
  a.fbInstallReferrer = std::move(referrer);
  return a;
}

}  // namespace

// Products that are longer or shorter than the listed one do not match, so "com.g.noads2" and
// "com.g" get nothing. "com.g.gems:a:b" splits into three parts and is passed over, and of two
// entries for the same product the first counts.
TEST_F(PurchaseAttributionTests, EventTokenOfAProductNeedsAnExactTwoPartEntry) {
  const std::vector<std::string> tokens = {"com.g.noads:tok1", "com.g.gems:a:b", "com.g.coins:tok3", "com.g.coins:tok4"};
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"com.g.noads", "tok1"}, {"com.g.noads2", ""}, {"com.g", ""}, {"com.g.gems", ""}, {"com.g.coins", "tok3"}};
  for (const auto& [product, token] : cases) {
    EXPECT_EQ(HalvoraIAPManager::GetEventIdFromProductId(product, tokens), token) << product;
  }
  EXPECT_EQ(HalvoraIAPManager::GetEventIdFromProductId("com.g.noads", {}), "");
}

TEST_F(PurchaseAttributionTests, PurchasesAreReportedOnceByExactTransactionId) {
  StartAds();
  FakeJava::ClearCalls();
  struct Step {
    HalvoraPurchase purchase;
    std::vector<std::string> events;
    bool sendToAdjust;
    // The list of recorded transaction ids as it should stand after the step. It grows from step
    // to step, so the order of the steps matters.
    const char* stored;
  };
  const std::vector<Step> steps = {
      {{"com.g.noads", 4.99, "USD", "GPA.1000"}, {"iap"}, true, "GPA.1000"},
      {{"com.g.noads", 4.99, "USD", "GPA.1000"}, {"iap_restore"}, false, "GPA.1000"},
      // Part of an earlier id, yet a different transaction: new.
      {{"com.g.noads", 4.99, "USD", "GPA.100"}, {"iap"}, true, "GPA.1000 : GPA.100"},
      {{"com.g.gems", 1.99, "EUR", "GPA.2000"}, {"iap", "error_adjust_token"}, true, "GPA.1000 : GPA.100 : GPA.2000"},
      // No transaction id: it cannot be matched, so it is reported and not recorded.
      {{"com.g.noads", 4.99, "USD", ""}, {"iap"}, true, "GPA.1000 : GPA.100 : GPA.2000"},
      {{"com.g.noads", 4.99, "USD", ""}, {"iap"}, true, "GPA.1000 : GPA.100 : GPA.2000"},
  };
  for (const Step& s : steps) {
    // Without this the events of earlier steps would be counted again.
    FakeJava::ClearCalls();
    Halvora::SendIAP(s.purchase, true);
    world->Step();
    EXPECT_EQ(EventNames(), s.events) << s.purchase.transactionId;
    // The context of an event is itself JSON kept as a string, so it is parsed a second time.
    const engine::JsonValue record = engine::JsonValue::parse(Events().at(0).body["context"].get<std::string>());
    // False only for the restored purchase: a known transaction must not be passed on as new
    // revenue.
    EXPECT_EQ(record["send_to_adjust"], s.sendToAdjust) << s.purchase.transactionId;
    // A comparison by substring would find GPA.100 inside GPA.1000 and call it a restore. The ids
    // are compared whole, so it is added as a new one.
    EXPECT_EQ(engine::Prefs::GetString("halvora_iap_transactions"), s.stored);
  }
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "without a transaction id"));
  FakeJava::ClearCalls();
  Halvora::SendIAP({"com.g.noads", 4.99, "USD", "GPA.3000"}, true);
  world->Step();
  // Compared as text, so the order of the fields and the form of the price are part of what is
  // checked, not just the values.
  EXPECT_EQ(Events().at(0).body["context"],
            R"({"product_id":"com.g.noads","currency":"USD","price":4.99,"transaction_id":"GPA.3000",)"
            R"("send_to_adjust":true,"event_token":"tok1","app_token":""})");
  EXPECT_EQ(Named("error_adjust_token").size(), 0u);
  // The publisher's server forwards these: no purchase event of the attribution SDK.
  EXPECT_TRUE(FakeAttribution::Events().empty());
}

TEST_F(PurchaseAttributionTests, WithoutServerForwardingTheAttributionSdkGetsThePurchase) {
  // The switch moves the job of reporting the purchase from the publisher's server to the
  // attribution SDK in the app. The analytics record then says false for send_to_adjust, which
  // keeps the purchase from being reported twice.
  config["internals"]["s2s_adjust_iap_events"] = false;
  StartAds();
  Halvora::SendIAP({"com.g.noads", 4.99, "USD", "GPA.1000"}, true);
  world->Step();
  ASSERT_EQ(FakeAttribution::Events().size(), 1u);
  const auto& event = FakeAttribution::Events()[0];
  EXPECT_EQ(event.token, "tok1");
  // The revenue is optional in the event; the pointer-like access expects it to have been set.
  EXPECT_EQ(*event.revenue, 4.99);
  EXPECT_EQ(event.currency, "USD");
  EXPECT_EQ(event.transactionId, "GPA.1000");
  EXPECT_EQ(engine::JsonValue::parse(Named("iap").at(0).body["context"].get<std::string>())["send_to_adjust"], false);
}

TEST_F(PurchaseAttributionTests, APurchaseBeforeTheSdkStartedIsReportedOnceItHas) {
  // The configuration is put into the cache first, so the start has one to load.
  ASSERT_TRUE(engine::Files::WriteAtomic(CachePath(), config.dump()));
  Halvora::Init();
  // Sent directly after Init, while the SDK is still starting. The purchase has to be kept until
  // the start is over and then go out exactly once.
  Halvora::SendIAP({"com.g.noads", 4.99, "USD", "GPA.1"}, true);
  ASSERT_TRUE(world->RunUntil([] { return HalvoraManager::initialized; }, 600));
  world->Step();
  EXPECT_EQ(Count("iap"), 1);
}

TEST_F(PurchaseAttributionTests, AttributionStartsWithTheRemoteTokenAndPollsOnItsSchedule) {
  FakeAttribution::settings.adidDelay = 1.0f;
  // An empty delay means the fake never delivers an attribution, so the poll runs through its
  // whole schedule.
  FakeAttribution::settings.attributionDelay.reset();  // never answers
  StartAttribution();
  EXPECT_THAT(CrashKeys(), ::testing::Contains("adjust_init="));
  ASSERT_EQ(Count("attribution_start"), 1);
  // The start is reported with an empty context.
  EXPECT_EQ(Named("attribution_start").at(0).body["context"], "");  // the token stays out of analytics

  const auto& cfg = *FakeAttribution::Config();
  EXPECT_EQ(cfg.appToken, "attr-app");
  EXPECT_EQ(cfg.environment, engine::attribution::Environment::Production);
  EXPECT_TRUE(cfg.needsCost);
  EXPECT_TRUE(cfg.sendInBackground);
  // The device id from the settings goes out with the start; once the attribution SDK has an id of
  // its own, that one takes its place below.
  EXPECT_EQ(cfg.externalDeviceId, "dev-1");
  EXPECT_THAT(FakeAttribution::CallbackParameters(),
              ::testing::ElementsAre(std::pair<std::string, std::string>("app_version", "1.0.0")));

  // Frames of 0.1 s, small against the 500 ms and 5 s intervals that are measured.
  world->dt = 0.1;
  world->RunSeconds(150);
  // The device id is asked for every 500 ms until it is there (the third ask here).
  EXPECT_EQ(FakeAttribution::AdidQueries().size(), 3u);
  EXPECT_EQ(HalvoraManager::externalDeviceId, "desktop-adid-0001");
  // Seconds after the start. The gaps are 5, 5, 10, 15, 20, 25, 30 and 30, so they widen up to 30
  // s and stay there. One more gap of 30 would fall at 170 s, after the 150 s run here.
  const std::vector<double> expected = {5, 10, 20, 35, 55, 80, 110, 140};
  const std::vector<double>& asked = FakeAttribution::AttributionQueries();
  ASSERT_EQ(asked.size(), expected.size());
  // The tolerance leaves room for a poll that falls into the frame after its due time.
  for (size_t i = 0; i < asked.size(); ++i) EXPECT_NEAR(asked[i] - FakeAttribution::StartTime(), expected[i], 0.15) << i;
}

TEST_F(PurchaseAttributionTests, WithoutATokenTheAttributionSdkIsNotStarted) {
  config["game_settings"]["adjust_id"] = "";
  StartAds();
  world->RunSeconds(10);
  EXPECT_FALSE(engine::attribution::Attribution::IsStarted());
  // No helper object may be created either, since nothing would ever use it.
  EXPECT_EQ(engine::GameObject::Find("[HalvoraAttribution]"), nullptr);
  // The crash key is written in this case too, so its presence does not prove that the attribution
  // SDK was started.
  EXPECT_THAT(CrashKeys(), ::testing::Contains("adjust_init="));
  EXPECT_EQ(Count("attribution_start"), 0);
}

TEST_F(PurchaseAttributionTests, AnInstallAttributionIsStoredReportedAndRetunesTheAdTiming) {
  struct Case {
    const char* name;
    AttributionInfo attribution;
    const char* savedSource;  // before the attribution arrives
    bool forwarded;
    const char* source, *campaign, *creative;
  };
  // The first case repeats the saved network, so nothing counts as new. In the referrer case the
  // platform is joined to the network as "fb_unknown", and the campaign and creative come from the
  // referrer's group names. When the referrer cannot be read, the plain fields of the answer are
  // used.
  const std::vector<Case> cases = {
      {"same network as saved", Install("net1"), "net1", false, "net1", "", ""},
      {"new network", Install("net2"), "", true, "net2", "TikTok_Promo_2", "creative-3"},
      {"referrer", Install("fb", R"({"fb_install_referrer_publisher_platform":"unknown",)"
                                 R"("fb_install_referrer_campaign_group_name":"cg",)"
                                 R"("fb_install_referrer_adgroup_name":"ag"})"),
       "", true, "fb_unknown", "cg", "ag"},
      {"unreadable referrer", Install("net3", "{bad"), "", true, "net3", "TikTok_Promo_2", "creative-3"},
  };
  for (const Case& c : cases) {
    // Each case needs its own fresh start, because the source found by one would be the saved
    // source of the next.
    SetUp();
    config["ad_config"]["between_interstitial"] = 35;
    config["ad_config"]["additional_time_settings"] =
        engine::JsonValue::parse(R"([{"Campaigns": {"tiktok": {"between_interstitial": 20}}}])");
    HalvoraSpace::HalvoraSavedSettings saved;
    saved.deviceId = "dev-1";
    saved.source = c.savedSource;
    // Written before the start, so that the saved source is known when the attribution arrives.
    ASSERT_TRUE(engine::Files::WriteAtomic(SettingsPath(), engine::Json::ToJson(saved)));
    FakeAttribution::settings.attribution = c.attribution;
    // The polls fall at 5, 10 and 20 s; an answer ready after 12 s is missed by the first two.
    FakeAttribution::settings.attributionDelay = 12.0f;  // found by the third poll (20 s)
    StartAttribution();
    world->dt = 0.1;
    world->RunSeconds(60);

    EXPECT_EQ(FakeAttribution::AttributionQueries().size(), 3u) << c.name;  // the poll ends with it
    EXPECT_EQ(HalvoraManager::source, c.source) << c.name;
    EXPECT_EQ(SavedFile()["source"], c.source) << c.name;
    EXPECT_EQ(Count("conversion_data"), c.forwarded ? 1 : 0) << c.name;
    // 35 is the configured value and 20 the override of the matching campaign. The referrer case
    // expects 20 as well although its stored campaign is "cg", so the override goes by the
    // campaign of the install answer, not by the name taken from the referrer.
    EXPECT_EQ(HalvoraRemoteConfig::adsConfig.between_interstitial, c.forwarded ? 20 : 35) << c.name;
    // Nothing was forwarded for a known network, so there is no event and there are no new fields
    // to look at.
    if (!c.forwarded) continue;
    EXPECT_EQ(HalvoraManager::campaign, c.campaign) << c.name;
    EXPECT_EQ(HalvoraManager::creative, c.creative) << c.name;
    EXPECT_EQ(HalvoraManager::tracker, "trk4") << c.name;
    EXPECT_EQ(HalvoraManager::externalDeviceId, "adid-9") << c.name;
    EXPECT_EQ(HalvoraManager::sourceAppId, "group-1") << c.name;
    // Read from disk once more, to show that the new values were saved and not just held in
    // memory.
    const engine::JsonValue saved2 = SavedFile();
    EXPECT_EQ(saved2["campaign"], c.campaign) << c.name;
    EXPECT_EQ(saved2["tracker"], "trk4") << c.name;
    EXPECT_EQ(saved2["externalDeviceId"], "adid-9") << c.name;
    EXPECT_EQ(saved2["sourceAppId"], "group-1") << c.name;
    const SentEvent conversion = Named("conversion_data").at(0);
    const engine::JsonValue raw = engine::JsonValue::parse(conversion.body["context"].get<std::string>());
    // The event holds the network as the attribution SDK gave it, "fb", while the source stored
    // from it is "fb_unknown".
    EXPECT_EQ(raw["network"], c.attribution.network) << c.name;
    EXPECT_EQ(raw["trackerName"], "tracker name") << c.name;
    EXPECT_EQ(raw["costAmount"], 0.5) << c.name;
    // The attempts are counted from zero, so the third poll reports 2.
    EXPECT_EQ(raw["tryCount"], 2) << c.name;
    EXPECT_EQ(conversion.body["source"], c.source) << c.name;  // the event carries the new source
  }
  // The unreadable referrer is the last case and no SetUp runs after it, so its message is still
  // in the captured log.
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "install referrer could not be read"));
}

TEST_F(PurchaseAttributionTests, TheLevelMilestoneReachesTheAttributionSdkOnlyWithAToken) {
  for (const char* token : {"lvl5", ""}) {
    SetUp();
    config["game_settings"]["adjust_level_end"] = 5;
    config["game_settings"]["adjust_level_end_token"] = token;
    StartAttribution();
    // Level 4 is below the configured milestone of 5 and must not send anything; the single event
    // expected below belongs to level 5.
    Halvora::LevelComplete(4, "");
    Halvora::LevelComplete(5, "");
    if (*token) {
      ASSERT_EQ(FakeAttribution::Events().size(), 1u);
      EXPECT_EQ(FakeAttribution::Events()[0].token, "lvl5");
      EXPECT_EQ(FakeAttribution::Events()[0].partnerParameters,
                (std::vector<std::pair<std::string, std::string>>{{"level", "5"}}));
    } else {
      // Without a token there is no event to send, even though the milestone itself was reached.
      EXPECT_TRUE(FakeAttribution::Events().empty());
    }
  }
}

TEST_F(PurchaseAttributionTests, ConversionDataStoresItsSourceAndCampaign) {
  StartAds();
  // True as long as no source is stored, and false once the first conversion data has brought one.
  EXPECT_TRUE(HalvoraManager::CheckSource());
  // With no media_source in the data, af_status supplies the source. The raw text is sent on as
  // the context unchanged.
  HalvoraManager::SendConversionData({{"af_status", "Organic"}, {"campaign", "spring"}}, "raw text");
  EXPECT_EQ(Named("conversion_data").at(0).body["context"], "raw text");
  EXPECT_EQ(HalvoraManager::source, "Organic");
  EXPECT_EQ(SavedFile()["campaign"], "spring");
  EXPECT_FALSE(HalvoraManager::CheckSource());
  // Both keys are present and media_source wins, so the source becomes "ads" and not
  // "Non-organic". It also replaces the source stored before.
  HalvoraManager::SendConversionData({{"media_source", "ads"}, {"af_status", "Non-organic"}}, "t");
  EXPECT_EQ(SavedFile()["source"], "ads");
  HalvoraManager::SendConversionData({{"other", "x"}}, "t");  // neither key: nothing changes
  EXPECT_EQ(HalvoraManager::source, "ads");
}
