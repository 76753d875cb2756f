// The configuration fetch against a real server on 127.0.0.1.
#include <gmock/gmock.h>

#include <mutex>

#include "platform/engine/Files.h"
#include "platform/engine/Random.h"
#include "publisher_sdk/HalvoraServerManager.h"
#include "tests/platform/http/LoopbackServer.h"
#include "tests/publisher_sdk/SdkFixture.h"

using namespace sdktest;
using testing_http::LoopbackServer;

namespace {

// The values are picked to show where each setting comes from: debug and gdpr disagree with
// GoodFirst, the US and CA group carries its own between_interstitial of 25, and after_rewarded is
// left out so that its default shows. LevelsData is JSON inside a JSON string, hence the escaped
// quotes.
const char* FullConfig = R"({
  "version": "2.0",
  "debug": false,
  "gdpr": "true",
  "game_settings": {"facebook_id": "fb-1", "firebase_level_end": 5},
  "ad_config": {"after_start": 20, "additional_time_settings": [
    {"Countries": {"t1": {"Countries": ["US", "CA"], "Settings": {"between_interstitial": 25}}}}]},
  "ad_internals": {"banner_id": "remote-banner"},
  "localization": [{"code": "loading", "en": "Loading remote"}],
  "game_config": {"LevelsData": "{\"levels\":[1,2]}", "NotificationEnabled": false}
})";

// What the handlers record for the test to read. Requests arrive on the server's side while the
// test runs on its own thread, so both take m before touching the vectors.
struct Seen {
  std::mutex m;
  std::vector<std::string> targets;
  std::vector<std::string> auth;
  void Add(const httplib::Request& req) {
    std::lock_guard lock(m);
    targets.push_back(req.target);
    // Both vectors grow under one lock, so the same index in each means the same request. A
    // request without the header adds an empty string, which is how a test sees that no token was
    // sent.
    auth.push_back(req.get_header_value("Authorization"));
  }
};

/// How the server answers the two requests.
struct Mode {
  std::string name = "";
  int firstStatus = 200;
  std::string firstBody = "";  // "{url}" is replaced by the address of the full configuration
  int secondStatus = 200;
  std::string secondBody = FullConfig;
  // A hanging request is recorded and then held before any answer is set, so the client runs into
  // its own time-out.
  bool firstHangs = false;
  bool secondHangs = false;
  // Each fragment is looked up by itself in the error log, so neither their order nor their
  // sharing one line is checked.
  std::vector<std::string> errors = {};  // expected error lines (fragments); "{base}" is the server
};

// GoogleTest finds this through the namespace of Mode and prints the name for a failing parameter
// instead of the raw bytes of the struct.
void PrintTo(const Mode& mode, std::ostream* os) { *os << mode.name; }

// Its version, debug and gdpr all differ from those in FullConfig, so a test can tell which of the
// two answers won.
const char* GoodFirst =
    R"({"version":"1.0.1","debug":true,"mediation_debugger":false,"gdpr":false,"country":"US","url":"{url}"})";

// Serves the two addresses of the fetch from one Mode: the versioned one, whose answer names the
// second, and the full configuration. The handlers capture this, so an object must stay where it
// was built for as long as its server runs.
class ConfigServer {
 public:
  explicit ConfigServer(const Mode& mode)
      : mode(mode), server([this](httplib::Server& s) {
          // The pattern takes any game id and version; the query is not part of the path that is
          // matched, but it is kept in req.target for the test. Inside the handlers this->mode is
          // needed, because plain mode would name the constructor's parameter.
          s.Get(R"(/configs/version/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            seen.Add(req);
            if (this->mode.firstHangs) server.Hold();
            res.status = this->mode.firstStatus;
            // The address is filled in when a request arrives, because Base() asks the server
            // member, which is still being constructed while the handlers are handed over.
            res.set_content(Replace(this->mode.firstBody, "{url}", Base() + "/full/game.json"), "application/json");
          });
          s.Get("/full/game.json", [this](const httplib::Request& req, httplib::Response& res) {
            seen.Add(req);
            if (this->mode.secondHangs) server.Hold();
            res.status = this->mode.secondStatus;
            res.set_content(this->mode.secondBody, "application/json");
          });
        }) {}

  static std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty: an empty string is found at every
    // position and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  }
  std::string Base() const { return server.Base(); }

  // The order of these members matters: server comes last, so it is built once mode and seen exist
  // and is destroyed before them, while its handlers can still use both.
  Mode mode;
  Seen seen;
  LoopbackServer server;
};

class RemoteConfigTests : public SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    // Set after the base SetUp has built the world. The modes that hold a request then cost half a
    // second each rather than the default of 10 seconds.
    HalvoraRemoteConfig::requestTimeoutSeconds = 0.5;
  }
};

}  // namespace

TEST_F(RemoteConfigTests, TwoRequestsThenTheConfigurationIsAppliedAndCached) {
  Mode mode{.name = "ok", .firstBody = GoodFirst};
  ConfigServer srv(mode);
  // The address ends in a slash here and in no other test; the expected target below still has a
  // single slash before "configs", so both forms must work.
  HalvoraConfig::SetServerAddressOverride(srv.Base() + "/");
  // Scripts the next random integer, which makes the request_id in the expected target a fixed
  // number.
  engine::Random::ScriptInts({123456789});
  ASSERT_TRUE(StartSdk());

  {
    std::lock_guard lock(srv.seen.m);
    ASSERT_EQ(srv.seen.targets.size(), 2u);
    EXPECT_EQ(srv.seen.targets[0], "/configs/version/" + HalvoraConfig::gameId +
                                       "/1.0.0?request_id=123456789&device_idfa=" + FakeJava::advertisingId +
                                       "&device_id=dev-1");
    EXPECT_EQ(srv.seen.auth[0], "Bearer " + HalvoraManager::appToken);
    EXPECT_EQ(srv.seen.targets[1], "/full/game.json");
    // The app token goes to the first address only; the address named by the first answer gets no
    // Authorization header.
    EXPECT_EQ(srv.seen.auth[1], "");
  }
  // The full configuration's sections, the first answer's flags and country.
  EXPECT_EQ(HalvoraRemoteConfig::version, "2.0");
  // The full configuration's version wins over the "1.0.1" of the first answer and also replaces
  // the application version that events report.
  EXPECT_EQ(HalvoraManager::appVersion, "2.0");
  // FullConfig says debug false and gdpr "true", so these two lines prove that the first answer's
  // flags take precedence.
  EXPECT_TRUE(Halvora::debug());
  EXPECT_FALSE(HalvoraRemoteConfig::gdpr);
  EXPECT_EQ(HalvoraRemoteConfig::country, "US");
  EXPECT_EQ(HalvoraRemoteConfig::adsConfig.after_start, 20);
  EXPECT_EQ(HalvoraRemoteConfig::adsConfig.between_interstitial, 25);  // the US tier
  // FullConfig does not mention after_rewarded, so the default of 45 stays although other members
  // of the section were applied.
  EXPECT_EQ(HalvoraRemoteConfig::adsConfig.after_rewarded, 45);
  EXPECT_EQ(HalvoraRemoteConfig::adsInternalSettings.banner_id, "remote-banner");
  EXPECT_EQ(HalvoraRemoteConfig::adsInternalSettings.interstitial_id, "");  // the section replaced whole
  EXPECT_EQ(HalvoraManager::remoteConfig.LevelsData, "{\"levels\":[1,2]}");
  EXPECT_FALSE(HalvoraManager::remoteConfig.NotificationEnabled);
  // The embedded configuration has a value here, as the failure tests show. It is gone because the
  // game section is replaced as a whole rather than merged.
  EXPECT_EQ(HalvoraManager::remoteConfig.AppOpenAdsData, "");
  EXPECT_EQ(HalvoraManager::GetLocalizedText("loading"), "Loading remote");
  EXPECT_EQ(FakeJava::CallsTo("initializeFB").size(), 1u);
  // The cache must hold the answer byte for byte, not a version written out again from the parsed
  // values.
  EXPECT_EQ(engine::Files::ReadText(CachePath()), std::optional<std::string>(FullConfig));
  // Holds for every event of the start-up, so the configuration has to be applied before the first
  // one is sent.
  for (const SentEvent& e : Events()) EXPECT_EQ(e.body["app_ver"], "2.0") << e.name;
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u);
}

TEST_F(RemoteConfigTests, QueryValuesAreEncoded) {
  Mode mode{.name = "ok", .firstBody = GoodFirst};
  ConfigServer srv(mode);
  HalvoraConfig::SetServerAddressOverride(srv.Base());
  // Each of these characters would change the meaning of the query if sent raw: "&" and "=" would
  // split the value into further parameters, and "#" would end the query. The space must become
  // %20, not "+".
  FakeJava::advertisingId = "a&b=c d";
  engine::Application::SetDeviceUniqueIdentifier("x#y");
  engine::Random::ScriptInts({100000000});
  ASSERT_TRUE(StartSdk());
  std::lock_guard lock(srv.seen.m);
  // Stops the test here when no request arrived, since the next line reads the first element.
  ASSERT_FALSE(srv.seen.targets.empty());
  EXPECT_THAT(srv.seen.targets[0], ::testing::EndsWith("?request_id=100000000&device_idfa=a%26b%3Dc%20d&device_id=x%23y"));
}

// Only builds the address and sends nothing. The lower bound is included and the upper one is not,
// so each id has nine digits.
TEST_F(RemoteConfigTests, TheRequestIdIsDrawnFromItsRange) {
  HalvoraConfig::SetServerAddressOverride("https://config.example.com");
  for (int i = 0; i < 200; ++i) {
    const std::string url = HalvoraRemoteConfig::BuildRemoteConfigUrl();
    // 11 is the length of "request_id=", so at points to the first digit and the number runs up to
    // the next "&".
    const size_t at = url.find("request_id=") + 11;
    const long id = std::stol(url.substr(at, url.find('&', at) - at));
    EXPECT_GE(id, 100000000);
    EXPECT_LT(id, 900000000);
  }
}

class RemoteConfigFailureTests : public RemoteConfigTests, public ::testing::WithParamInterface<Mode> {};

TEST_P(RemoteConfigFailureTests, EachFailureIsLoggedAndTheStoredConfigurationStays) {
  const Mode& mode = GetParam();
  ConfigServer srv(mode);
  HalvoraConfig::SetServerAddressOverride(srv.Base());
  ASSERT_TRUE(StartSdk(2000)) << mode.name;
  const std::string firstUrl = srv.Base() + "/configs/version/";
  // Taken by value because the placeholder is rewritten, while the parameter itself is const and
  // shared.
  for (std::string expected : mode.errors) {
    expected = ConfigServer::Replace(expected, "{base}", srv.Base());
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, expected)) << mode.name << ": " << expected;
  }
  // A failed fetch still ends the configuration step; otherwise the start-up would wait for it and
  // the events below would never be sent.
  EXPECT_TRUE(HalvoraRemoteConfig::initialized);
  // The embedded configuration is still in force, and nothing was cached.
  EXPECT_EQ(HalvoraRemoteConfig::adsInternalSettings.banner_id, "banner-unit") << mode.name;
  EXPECT_EQ(HalvoraManager::remoteConfig.AppOpenAdsData, "{\"enabled\":false}");
  EXPECT_FALSE(engine::Files::Exists(CachePath())) << mode.name;
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"app_start", "app_store", "fcm_token"}));
}

// The modes fail at the first request, then at the second. In firstWrongTypes the unusable url is
// reported, and the fetch still goes on to the second step, which reports its own error. The last
// two modes are valid JSON and fail only because no section is recognised: "gameConfig" and
// "Version" do not match the expected spelling. The lambda turns each name into a part of the test
// name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, RemoteConfigFailureTests,
    ::testing::Values(
        Mode{.name = "first500", .firstStatus = 500, .firstBody = "oops",
             .errors = {"[REMOTECONFIG] 1st remote config error: Error while fetching remote config from "
                        "{base}/configs/version/",
                        ": HTTP error 500", "Problem with getting 1st remote config."}},
        Mode{.name = "firstEmpty", .firstBody = "", .errors = {"Problem with getting 1st remote config."}},
        Mode{.name = "firstInvalid", .firstBody = "{\"url\": ", .errors = {"[REMOTECONFIG] ",
                                                                           "Problem with getting 1st remote config."}},
        Mode{.name = "firstNotAnObject", .firstBody = "[1,2]", .errors = {"Problem with getting 1st remote config."}},
        Mode{.name = "firstWrongTypes", .firstBody = R"({"url":5,"debug":"yes"})",
             .errors = {"[REMOTECONFIG] ", "url", "[REMOTECONFIG] 2nd remote config error: ",
                        "Problem with getting 2nd remote config from URL: "}},
        Mode{.name = "firstTimesOut", .firstHangs = true,
             .errors = {"[REMOTECONFIG] 1st remote config error: ", "timed out",
                        "Problem with getting 1st remote config."}},
        Mode{.name = "secondOverHttpElsewhere",
             .firstBody = R"({"version":"1","debug":true,"url":"http://config.example.com/full.json"})",
             .errors = {"[REMOTECONFIG] 2nd remote config error: Error while fetching remote config from "
                        "http://config.example.com/full.json: the address must be https",
                        "Problem with getting 2nd remote config from URL: http://config.example.com/full.json"}},
        Mode{.name = "second404", .firstBody = GoodFirst, .secondStatus = 404,
             .errors = {"[REMOTECONFIG] 2nd remote config error: ", "HTTP error 404",
                        "Problem with getting 2nd remote config from URL: {base}/full/game.json"}},
        Mode{.name = "secondEmpty", .firstBody = GoodFirst, .secondBody = "",
             .errors = {"Problem with getting 2nd remote config from URL: {base}/full/game.json"}},
        Mode{.name = "secondInvalid", .firstBody = GoodFirst, .secondBody = "{\"ad_config\": {", .errors = {"[REMOTECONFIG] "}},
        Mode{.name = "secondTimesOut", .firstBody = GoodFirst, .secondHangs = true,
             .errors = {"[REMOTECONFIG] 2nd remote config error: ", "timed out"}},
        Mode{.name = "secondEmptyObject", .firstBody = GoodFirst, .secondBody = "{}",
             .errors = {"[REMOTECONFIG] ", "none of the known sections"}},
        Mode{.name = "secondUnknownMembersOnly", .firstBody = GoodFirst,
             .secondBody = R"({"gameConfig":{"LevelsData":"x"},"Version":"3"})",
             .errors = {"[REMOTECONFIG] ", "none of the known sections"}}),
    [](const ::testing::TestParamInfo<Mode>& info) { return info.param.name; });

// One bad member does not spoil its section, and one bad section does not spoil the body:
// after_start is reported and keeps its default of 30, while after_rewarded beside it becomes 50.
TEST_F(RemoteConfigTests, ABodyWithWrongMemberTypesAppliesTheRest) {
  Mode mode{.name = "wrongTypes", .firstBody = GoodFirst,
            .secondBody = R"({"ad_config":{"after_start":"soon","after_rewarded":50},"internals":[1],)"
                          R"("ad_internals":{"banner_id":"b2"}})"};
  ConfigServer srv(mode);
  HalvoraConfig::SetServerAddressOverride(srv.Base());
  ASSERT_TRUE(StartSdk());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "[REMOTECONFIG] "));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "after_start"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "internals"));
  EXPECT_EQ(HalvoraRemoteConfig::adsConfig.after_start, 30);
  EXPECT_EQ(HalvoraRemoteConfig::adsConfig.after_rewarded, 50);
  EXPECT_EQ(HalvoraRemoteConfig::adsInternalSettings.banner_id, "b2");
  EXPECT_TRUE(HalvoraRemoteConfig::gameInternalSettings.banner_enabled);
  EXPECT_TRUE(Halvora::debug());
  // A body that is applied in part still counts as good enough to be cached.
  EXPECT_TRUE(engine::Files::Exists(CachePath()));
}

TEST_F(RemoteConfigTests, WithTheServerDownTheCachedCopyIsUsed) {
  // Written before the start, because the start-up reads the cache. The gdpr value has spaces and
  // capitals to show that a string is trimmed and compared without regard to case.
  ASSERT_TRUE(engine::Files::WriteAtomic(
      CachePath(), R"({"debug":true,"gdpr":" TRUE ","ad_config":{"after_rewarded":60},"ad_internals":{"banner_id":"cached"}})"));
  Mode mode{.name = "down", .firstStatus = 503, .firstBody = ""};
  ConfigServer srv(mode);
  HalvoraConfig::SetServerAddressOverride(srv.Base());
  ASSERT_TRUE(StartSdk());
  // This line is logged when no cached file is found, so its absence shows that the cached copy
  // was read.
  EXPECT_FALSE(engine::Debug::Contains(engine::LogType::Log, "Local GameConfig for version"));
  EXPECT_EQ(HalvoraRemoteConfig::adsInternalSettings.banner_id, "cached");
  EXPECT_EQ(HalvoraRemoteConfig::adsConfig.after_rewarded, 60);
  // With no first answer to override them, the debug and gdpr flags come from the cached copy.
  EXPECT_TRUE(Halvora::debug());
  EXPECT_TRUE(HalvoraRemoteConfig::gdpr);
  EXPECT_EQ(HalvoraRemoteConfig::country, "");
  EXPECT_EQ(HalvoraRemoteConfig::version, "");
  // The cached game section was absent: the embedded one never applied, the record is empty.
  EXPECT_EQ(HalvoraManager::remoteConfig.AppOpenAdsData, "");
}

TEST_F(RemoteConfigTests, AnAnswerWithNoKnownSectionKeepsTheLastGoodCopy) {
  // An empty object, and one nested far deeper than any configuration.
  std::string nested;
  nested.reserve(600000);
  for (int i = 0; i < 100000; ++i) nested += "{\"a\":";
  // The innermost object and the matching closing braces make the text well formed, so a refusal
  // cannot be put down to broken syntax.
  nested += "{}";
  nested.append(100000, '}');
  const char* good = R"({"ad_internals":{"banner_id":"cached"},"localization":[{"code":"loading","en":"Loading cached"}]})";
  for (const std::string& body : {std::string("{}"), nested}) {
    // A new world puts the SDK back to its unstarted state, so that StartSdk runs in full for the
    // second body as well. The data folder stays the same, which is why the cached file is written
    // again.
    world.reset();
    world = std::make_unique<engine::TestWorld>(1.0 / 60.0);
    engine::Debug::ClearCapture();
    ASSERT_TRUE(engine::Files::WriteAtomic(CachePath(), good));
    Mode mode{.name = "noSections", .firstBody = GoodFirst, .secondBody = body};
    ConfigServer srv(mode);
    HalvoraConfig::SetServerAddressOverride(srv.Base());
    // Failures print the length of the body, since the nested one is about 600,000 characters
    // long.
    ASSERT_TRUE(StartSdk()) << body.size();
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "[REMOTECONFIG] ")) << body.size();
    // Neither applied nor cached: the last good copy stays in force and on disk.
    EXPECT_EQ(HalvoraRemoteConfig::adsInternalSettings.banner_id, "cached") << body.size();
    EXPECT_EQ(HalvoraManager::GetLocalizedText("loading"), "Loading cached") << body.size();
    EXPECT_EQ(engine::Files::ReadText(CachePath()), std::optional<std::string>(good)) << body.size();
  }
}

TEST_F(RemoteConfigTests, ACachedCopyWithNoKnownSectionFallsBackToTheEmbeddedOne) {
  // The file parses, and it even has a banner_id, but under a section name that is not known, so
  // nothing in it may be applied.
  ASSERT_TRUE(engine::Files::WriteAtomic(CachePath(), R"({"unknown":{"banner_id":"x"}})"));
  ASSERT_TRUE(StartSdk());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "none of the known sections"));
  EXPECT_EQ(HalvoraRemoteConfig::adsInternalSettings.banner_id, "banner-unit");
}

TEST_F(RemoteConfigTests, AnUnreadableCachedCopyFallsBackToTheEmbeddedOne) {
  // Cut off in the middle of a value, so this copy fails in the parser, unlike the well-formed one
  // in the previous test.
  ASSERT_TRUE(engine::Files::WriteAtomic(CachePath(), "{\"ad_internals\": {\"banner_id\": "));
  ASSERT_TRUE(StartSdk());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "LoadLocalGameConfig Resources exception: "));
  EXPECT_EQ(HalvoraRemoteConfig::adsInternalSettings.banner_id, "banner-unit");
}

TEST_F(RemoteConfigTests, NothingStoredAndNoServerKeepsEveryDefault) {
  // The data folder of a new test has no configuration in it, so the embedded lookup misses just
  // as the cached one does.
  engine::Application::SetContentPath(dataDir);  // no embedded configuration either
  ASSERT_TRUE(StartSdk());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "Local GameConfig for version 1.0.0 not found"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "Embedded GameConfig for version 1.0.0 not found"));
  const auto& ads = HalvoraRemoteConfig::adsConfig;
  EXPECT_EQ(ads.after_start, 30);
  EXPECT_EQ(ads.between_interstitial, 35);
  EXPECT_EQ(ads.after_rewarded, 45);
  EXPECT_EQ(ads.after_first_start, 0);
  EXPECT_TRUE(HalvoraRemoteConfig::gameInternalSettings.banner_enabled);
  EXPECT_TRUE(HalvoraRemoteConfig::gameInternalSettings.interstitial_enabled);
  EXPECT_TRUE(HalvoraRemoteConfig::gameInternalSettings.rewarded_enabled);
  EXPECT_EQ(HalvoraManager::remoteConfig.AdsData, "");
}

// A plain TEST, because SetUp of RemoteConfigTests would put 0.5 in place of the default that is
// checked here.
TEST(RemoteConfigDefaults, RequestsHaveTotalTimeOuts) {
  EXPECT_DOUBLE_EQ(HalvoraRemoteConfig::requestTimeoutSeconds, 10.0);
  EXPECT_DOUBLE_EQ(HalvoraSpace::HalvoraServerManager::timeoutSeconds, 3.0);
}
