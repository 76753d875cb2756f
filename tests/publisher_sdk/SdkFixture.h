#pragma once
// A fresh SDK world for each test: a new data folder, the shipped content and settings, the
// default fake Java side, HTTP answers delivered in the frame after the request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "platform/http/HttpClient.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraConfig.h"
#include "publisher_sdk/HalvoraManager.h"
#include "publisher_sdk/HalvoraRemoteConfig.h"

namespace sdktest {

using engine::bridge::FakeJava;
using engine::bridge::JavaValue;
using HalvoraSpace::Halvora;
using HalvoraSpace::HalvoraConfig;
using HalvoraSpace::HalvoraManager;
using HalvoraSpace::HalvoraRemoteConfig;

inline std::string Text(const JavaValue& v) {
  const std::string* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

struct SentEvent {
  std::string name;
  engine::JsonValue body;
  std::string fps;
};

class SdkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<engine::TestWorld>(1.0 / 60.0);
    engine::Application::SetContentPath(CHAINCRAWL_SOURCE_DIR "/content");
    dataDir = engine::Application::UseTemporaryDataPath();
    engine::Application::SetDeviceUniqueIdentifier("dev-1");
    FakeJava::Reset();
    HalvoraConfig::LoadSettings(HalvoraConfig::DefaultSettingsFile());
    engine::http::HttpClient::SetWaitForResults(true);
    engine::Debug::ClearCapture();
  }
  void TearDown() override { world.reset(); }

  /// Starts the SDK and steps frames until it is initialized (false when it never was).
  bool StartSdk(int maxFrames = 600) {
    Halvora::Init();
    return world->RunUntil([] { return HalvoraManager::initialized; }, maxFrames);
  }

  static std::vector<SentEvent> Events() {
    std::vector<SentEvent> out;
    for (const FakeJava::Call& c : FakeJava::CallsTo("SendEvent")) {
      out.push_back(SentEvent{Text(c.args[0]), engine::JsonValue::parse(Text(c.args[1])), Text(c.args[2])});
    }
    return out;
  }
  static std::vector<std::string> EventNames() {
    std::vector<std::string> out;
    for (const SentEvent& e : Events()) out.push_back(e.name);
    return out;
  }
  static SentEvent LastEvent() {
    std::vector<SentEvent> all = Events();
    return all.empty() ? SentEvent{} : all.back();
  }
  /// Crash keys set through the bridge, as "key=value".
  static std::vector<std::string> CrashKeys() {
    std::vector<std::string> out;
    for (const FakeJava::Call& c : FakeJava::CallsTo("crashlyticsCustomKey")) {
      out.push_back(Text(c.args[0]) + "=" + Text(c.args[1]));
    }
    return out;
  }

  std::string SettingsPath() const { return dataDir + "/HalvoraSettings.json"; }
  std::string CachePath() const {
    return dataDir + "/" + HalvoraRemoteConfig::ConfigName(HalvoraConfig::gameId, engine::Application::version());
  }

  std::unique_ptr<engine::TestWorld> world;
  std::string dataDir;
};

}  // namespace sdktest
