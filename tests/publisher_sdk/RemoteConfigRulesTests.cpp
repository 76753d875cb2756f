// Section replacement, ad timing overrides, the banner switch and the server clock.
#include <gmock/gmock.h>

#include <chrono>
#include <mutex>

#include "platform/engine/Files.h"
#include "publisher_sdk/HalvoraServerManager.h"
#include "tests/platform/http/LoopbackServer.h"
#include "tests/publisher_sdk/SdkFixture.h"

using namespace sdktest;
using HalvoraSpace::HalvoraAdsConfig;
using HalvoraSpace::HalvoraServerManager;
using testing_http::LoopbackServer;

namespace {

class RemoteConfigRulesTests : public SdkFixture {
 protected:
  // Puts the text into the cache file and loads it the way a stored configuration is loaded. The
  // records are static, so a second call works on what the first one left, which the section tests
  // rely on.
  void LoadStored(const std::string& text) {
    ASSERT_TRUE(engine::Files::WriteAtomic(CachePath(), text));
    HalvoraRemoteConfig::LoadLocalGameConfig(HalvoraConfig::gameId, engine::Application::version());
  }
};

}  // namespace

TEST_F(RemoteConfigRulesTests, APresentSectionReplacesTheRecordWholeAnAbsentOneKeepsIt) {
  LoadStored(R"({"ad_config":{"after_rewarded":60},"internals":{"banner_enabled":false}})");
  EXPECT_EQ(HalvoraRemoteConfig::adsConfig.after_rewarded, 60);
  EXPECT_FALSE(HalvoraRemoteConfig::gameInternalSettings.banner_enabled);

  LoadStored(R"({"ad_config":{"after_start":20}})");
  EXPECT_EQ(HalvoraRemoteConfig::adsConfig.after_start, 20);
  // The new section does not name this field. The record is built anew from its defaults, so the
  // 60 loaded before does not survive.
  EXPECT_EQ(HalvoraRemoteConfig::adsConfig.after_rewarded, 45);  // back to its default
  EXPECT_FALSE(HalvoraRemoteConfig::gameInternalSettings.banner_enabled);  // section absent: kept

  LoadStored(R"({"ad_config":{"after_rewarded":60}})");
  // An empty section is still a present one: it resets every internal setting, which turns the
  // banner back on, while the ad timing from the load before is kept.
  LoadStored(R"({"internals":{}})");
  EXPECT_EQ(HalvoraRemoteConfig::adsConfig.after_rewarded, 60);
  EXPECT_TRUE(HalvoraRemoteConfig::gameInternalSettings.banner_enabled);
}

TEST_F(RemoteConfigRulesTests, StoredGdprTextReadsAsABoolean) {
  struct Case {
    const char* gdpr;
    bool expected;
  } cases[] = {{"\"true\"", true}, {"\" TRUE \"", true}, {"\"False\"", false}, {"\"\"", false}, {"\"maybe\"", false}};
  for (const Case& c : cases) {
    // Starts from the opposite value, so a load that left the flag alone would fail the case.
    HalvoraRemoteConfig::gdpr = !c.expected;
    // The flag arrives as a JSON string and not as a boolean. Spaces around it and its case do not
    // matter, and text that is no boolean reads as false.
    LoadStored(std::string(R"({"gdpr":)") + c.gdpr + "}");
    EXPECT_EQ(HalvoraRemoteConfig::gdpr, c.expected) << c.gdpr;
  }
  // Text that cannot be read as a boolean is logged as well as being taken as false.
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "LoadLocalGameConfig Resources exception: "));
}

// The countries of all entries are tried before any campaign, and the first match ends the search.
// For "US" the first entry sets after_start to 10, and the empty campaign keyword of the second
// entry is no longer used, so after_rewarded stays 45.
TEST_F(RemoteConfigRulesTests, TimingOverridesByCountryThenCampaignFirstMatchOnly) {
  const char* settings = R"({"additional_time_settings":[
      {"Countries":{"t1":{"Countries":["US","CA"],"Settings":{"after_start":10}}},
       "Campaigns":{"tiktok":{"between_interstitial":20}}},
      {"Countries":{"t2":{"Settings":{"after_start":1}}, "t3":{"Countries":["DE"],"Settings":{"after_first_start":7}}},
       "Campaigns":{"":{"after_rewarded":5}}}]})";
  struct Case {
    const char* country;
    const char* campaign;
    int afterStart, between, afterRewarded, afterFirstStart;
  } cases[] = {
      {"US", "anything", 10, 35, 45, 0},
      {"us", "TikTok_Promo_2", 30, 20, 45, 0},  // country codes are case-sensitive
      {"DE", "organic", 30, 35, 45, 7},         // second entry, tier without a list skipped
      {"FR", "organic", 30, 35, 5, 0},          // the empty keyword matches every campaign
      {"", "", 30, 35, 5, 0},
  };
  // For "us" no country fits, so the campaigns decide: the first entry's keyword is found inside
  // the campaign name without regard to case, and between_interstitial becomes 20. "DE" is found
  // in the second entry and changes after_first_start alone.
  for (const Case& c : cases) {
    HalvoraAdsConfig config;
    // A fresh configuration for each case, because the overrides are written into the object
    // itself.
    engine::Json::Overlay(settings, config);
    HalvoraRemoteConfig::UpdateAdTimingSettings(config, c.campaign, c.country);
    EXPECT_EQ(config.after_start, c.afterStart) << c.country << "/" << c.campaign;
    EXPECT_EQ(config.between_interstitial, c.between) << c.country << "/" << c.campaign;
    EXPECT_EQ(config.after_rewarded, c.afterRewarded) << c.country << "/" << c.campaign;
    EXPECT_EQ(config.after_first_start, c.afterFirstStart) << c.country << "/" << c.campaign;
  }
  // A second call (a later attribution answer) applies on top of the first.
  HalvoraAdsConfig config;
  engine::Json::Overlay(settings, config);
  HalvoraRemoteConfig::UpdateAdTimingSettings(config, "", "US");
  // The second call matches by campaign, since "FR" is in no list. It sets its own field and does
  // not take back the 10 that the first call gave.
  HalvoraRemoteConfig::UpdateAdTimingSettings(config, "tiktok", "FR");
  EXPECT_EQ(config.after_start, 10);
  EXPECT_EQ(config.between_interstitial, 20);
  // Nothing to override: nothing changes.
  HalvoraAdsConfig plain;
  // This configuration has no list of overrides, so a country and a campaign that matched above
  // have no effect.
  HalvoraRemoteConfig::UpdateAdTimingSettings(plain, "tiktok", "US");
  EXPECT_EQ(plain.after_start, 30);
}

// The remote text decides only when the version switch is on and the text is "true" or "false" in
// any case. Anything else leaves the decision to the internal flag, including " false", because
// the space in front is not trimmed.
TEST_F(RemoteConfigRulesTests, BannerSwitch) {
  struct Case {
    bool useVersion;
    const char* remote;
    bool internal;
    bool expected;
  } cases[] = {
      {false, "false", true, true}, {true, "FALSE", true, false}, {true, "True", false, true},
      {true, " ", false, false},    {true, "yes", true, true},    {true, "", true, true},
      {true, " false", true, true},
  };
  for (const Case& c : cases) {
    HalvoraRemoteConfig::gameInternalSettings.use_banner_version_settings = c.useVersion;
    HalvoraRemoteConfig::adsInternalSettings.banner_enabled = c.remote;
    HalvoraRemoteConfig::gameInternalSettings.banner_enabled = c.internal;
    EXPECT_EQ(HalvoraRemoteConfig::GetBannerSettings(), c.expected) << c.useVersion << " '" << c.remote << "'";
  }
}

TEST_F(RemoteConfigRulesTests, ConsentGetters) {
  HalvoraRemoteConfig::gameInternalSettings.gdpr_enabled = true;
  // The two flags are separate: gdpr_enabled alone makes IsGdprEnabled true, and the consent
  // getter still says false until gdpr itself is set.
  HalvoraRemoteConfig::gdpr = false;
  EXPECT_TRUE(HalvoraRemoteConfig::IsGdprEnabled());
  EXPECT_FALSE(HalvoraRemoteConfig::IsNotUserConsentSet());
  HalvoraRemoteConfig::gdpr = true;
  EXPECT_TRUE(HalvoraRemoteConfig::IsGdprForEurope());
  EXPECT_TRUE(HalvoraRemoteConfig::IsNotUserConsentSet());
}

// Each answer other than a status 200 with a numeric ts_int has to reach the callback as -1. The
// caller always gets a reply and never has to handle an exception or a missing call.
TEST_F(RemoteConfigRulesTests, ServerTimeAnswersOnlyAReadableStatus200) {
  // The handler runs on a server thread while the test switches the mode, so both sides take this
  // lock.
  std::mutex m;
  std::string mode;
  std::string seenAuth;
  // The handler needs the server object to hold a request, but it is written before that object
  // exists. The pointer is filled in right after construction, before the first request is made.
  LoopbackServer* self = nullptr;
  LoopbackServer srv([&](httplib::Server& s) {
    s.Get("/info", [&](const httplib::Request& req, httplib::Response& res) {
      std::string current;
      {
        std::lock_guard lock(m);
        current = mode;
        seenAuth = req.get_header_value("Authorization");
      }
      if (current == "ok") res.set_content(R"({"ts_int":1717171717})", "application/json");
      if (current == "204") res.status = 204;
      if (current == "empty object") res.set_content("{}", "application/json");
      if (current == "garbage") res.set_content("xx", "text/plain");
      if (current == "wrong type") res.set_content(R"({"ts_int":"now"})", "application/json");
      // The body is readable here, so -1 proves that the status alone is enough to refuse it.
      if (current == "500") {
        res.status = 500;
        res.set_content(R"({"ts_int":5})", "application/json");
      }
      // Keeps the request without an answer, which leaves it to the client to give up.
      if (current == "hang") self->Hold();
    });
  });
  self = &srv;
  HalvoraConfig::SetServerAddressOverride(srv.Base());

  auto ask = [&](const std::string& m2) {
    {
      std::lock_guard lock(m);
      mode = m2;
    }
    std::optional<int64_t> answer;
    Halvora::GetServerTime([&](int64_t t) { answer = t; });
    world->RunUntil([&] { return answer.has_value(); }, 10);
    // -2 stands for a callback that was not called within the limit, so it cannot be mistaken for
    // the -1 of a failed request.
    return answer.value_or(-2);
  };
  EXPECT_EQ(ask("ok"), 1717171717);
  EXPECT_EQ(seenAuth, "Bearer " + HalvoraManager::appToken);
  EXPECT_EQ(ask("204"), -1);
  EXPECT_EQ(ask("empty object"), -1);
  // Cleared so that the parse error looked for below can only come from the unreadable body.
  engine::Debug::ClearCapture();
  EXPECT_EQ(ask("garbage"), -1);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Error parsing server response: "));
  EXPECT_EQ(ask("wrong type"), -1);
  EXPECT_EQ(ask("500"), -1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ask("hang"), -1);
  const auto took = std::chrono::steady_clock::now() - start;
  // Measured in real time. The bounds place the client's own timeout at about three seconds; the
  // lower one leaves a little room for timer differences, the upper one for a slow machine.
  EXPECT_GE(took, std::chrono::milliseconds(2900));
  EXPECT_LT(took, std::chrono::seconds(6));
}

TEST_F(RemoteConfigRulesTests, ServerTimeWithoutAReachableServer) {
  // Taken from a server that is destroyed at the end of the block, which gives a port number that
  // was just free and on which nobody listens.
  int closedPort = 0;
  {
    LoopbackServer srv([](httplib::Server&) {});
    closedPort = srv.port;
  }
  for (const std::string& base : {"http://127.0.0.1:" + std::to_string(closedPort), std::string("http://config.example.com"),
                                 std::string("")}) {
    HalvoraConfig::SetServerAddressOverride(base);
    std::optional<int64_t> answer;
    HalvoraServerManager::GetServerTime([&](int64_t t) { answer = t; });
    world->RunUntil([&] { return answer.has_value(); }, 10);
    // Compared as an optional, so a callback that never came fails the test just as a wrong number
    // does.
    EXPECT_EQ(answer, std::optional<int64_t>(-1)) << base;
  }
}
