// The shipped content booted the way the host boots it: the libraries registered (by the test
// environment, with the host's own call), then the host's own start (engine::Startup::Run: scenes,
// the publisher SDK, the boot scene), frames stepped until level 1 is on screen. (It lives with the
// host's tests because the shipped service lists name every library's services.)
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "core/services/SceneLoader.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Startup.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/http/HttpClient.h"
#include "platform/placements/InGameAds.h"
#include "publisher_sdk/HalvoraManager.h"

namespace {

using engine::bridge::FakeJava;

struct BootRun {
  int levelLoadedFrame = -1;
  double levelLoadedMilliseconds = -1;
  std::vector<std::string> registered;
  std::vector<std::string> events;
  std::vector<std::string> errors;
  int stageAfterBoot = -1;
  bool adsStarted = false;
  std::vector<std::string> walked;
};

/// One launch on the data folder, like `chaincrawl --headless --frames N --data-dir D`.
BootRun Launch(const std::string& dataDir, int frames,
               const std::function<void(engine::TestWorld&, BootRun&)>& afterBoot = nullptr) {
  BootRun run;
  engine::TestWorld world(1.0 / 60.0);
  engine::Debug::SetConsoleEnabled(false);
  engine::Debug::ClearCapture();
  engine::Application::SetPersistentDataPath(dataDir);
  FakeJava::Reset();
  // As the host's headless run: an answer arrives in the frame after its request.
  engine::http::HttpClient::SetWaitForResults(true);

  const auto wallStart = std::chrono::steady_clock::now();
  engine::Subscription loaded = Infrastructure::Services::SceneLoader::OnLevelLoadEnd.Subscribe([&] {
    if (run.levelLoadedFrame >= 0) return;
    run.levelLoadedFrame = engine::Time::frameCount();
    run.levelLoadedMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  });
  EXPECT_TRUE(engine::Startup::Run());
  world.RunFrames(frames);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level1_Stage1");
  if (afterBoot) afterBoot(world, run);

  for (const std::string& line : engine::Debug::Texts(engine::LogType::Log))
    if (line.find("Service registered ") != std::string::npos) run.registered.push_back(engine::Debug::StripTags(line));
  for (const auto& call : FakeJava::CallsTo("SendEvent")) {
    std::string name = std::get<std::string>(call.args.at(0));
    if (name.rfind("level_", 0) == 0 || name.rfind("stage_", 0) == 0) {
      const engine::JsonValue body = engine::JsonValue::parse(std::get<std::string>(call.args.at(1)));
      name += " " + std::to_string(body.value("level", -1)) + "/" + std::to_string(body.value("stage", -1)) + " " +
              body.value("context", std::string());
    }
    run.events.push_back(name);
  }
  // Without a configuration server on this build the SDK logs that it starts on its embedded
  // configuration; everything else must boot without an error.
  for (const std::string& line : engine::Debug::Texts(engine::LogType::Error))
    if (line.rfind("[REMOTECONFIG]", 0) != 0 && line.find("remote config") == std::string::npos)
      run.errors.push_back(line);
  run.adsStarted = placements::InGameAdSdk::IsStarted();
  run.stageAfterBoot = GameLevelsManager::CurrentStageIndex();
  engine::Prefs::Close();
  engine::ContentLoader::Clear();
  return run;
}

TEST(BootToLevelOne, AFreshInstallBootsIntoLevelOneAndASecondLaunchStartsItAgain) {
  const std::string dataDir = engine::Application::UseTemporaryDataPath();
  BootRun first = Launch(dataDir, 900);
  EXPECT_TRUE(first.errors.empty()) << first.errors.front();
  EXPECT_GT(first.levelLoadedFrame, 0);
  std::cout << "Boot to level 1 loaded: frame " << first.levelLoadedFrame << ", "
            << first.levelLoadedMilliseconds << " ms of wall time\n";

  const std::vector<std::string> services = {"SceneLoader",       "InternetConnection", "PersistentData",
                                             "AdsProvider",       "AudioService",       "GameLevelsManager",
                                             "BalanceConfig",     "AllUnitsTypesData",  "ArtSettingsService",
                                             "ResourcesData",     "AllResourcesData",   "InventoryService",
                                             "AllLevelsRewardsData", "TalentService",   "TotalPowerService",  "ShopService",
                                             "ShopPurchaseGrants", "OffersService",     "RateUsService",      "AllStatsInfo",
                                             "AllDamageEffectsData", "InputSystem",     "CameraController",   "PlayerFactory",
                                             "AllUpgradesData",   "UpgradesService"};
  ASSERT_EQ(first.registered.size(), services.size());
  for (size_t i = 0; i < services.size(); ++i)
    EXPECT_NE(first.registered[i].find(services[i]), std::string::npos) << first.registered[i];

  // The SDK's start events come first, then the level and stage start of level 1.
  const auto at = [&](const std::string& name) {
    return std::find(first.events.begin(), first.events.end(), name) - first.events.begin();
  };
  const auto levelStart = at("level_start 1/0 Level1_Stage1");
  ASSERT_LT(levelStart, static_cast<long>(first.events.size())) << ::testing::PrintToString(first.events);
  EXPECT_EQ(first.events[static_cast<size_t>(levelStart) + 1], "stage_start 1/0 Level1_Stage1");
  for (const char* sdkEvent : {"app_start", "app_store", "fcm_token"}) EXPECT_LT(at(sdkEvent), levelStart) << sdkEvent;

  // The level scene's queue started the in-game ads.
  EXPECT_TRUE(first.adsStarted);

  // A second launch of the same data folder, after a run that ended in another stage, starts
  // level 1 at stage 0 again.
  ASSERT_TRUE(engine::Prefs::Open(dataDir));
  engine::Prefs::SetString("game_level_stage", R"({"currentValue":1,"uniqueID":"game_level_stage"})");
  engine::Prefs::Close();
  BootRun second = Launch(dataDir, 900);
  EXPECT_TRUE(second.errors.empty()) << second.errors.front();
  EXPECT_EQ(second.stageAfterBoot, 0);
  EXPECT_NE(std::find(second.events.begin(), second.events.end(), "level_start 1/0 Level1_Stage1"), second.events.end());
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

TEST(BootToLevelOne, TheShippedCatalogueWrapsThroughItsSequenceAndOffset) {
  const std::string dataDir = engine::Application::UseTemporaryDataPath();
  BootRun run = Launch(dataDir, 120, [](engine::TestWorld& world, BootRun& r) {
    auto* levels = dynamic_cast<GameLevelsManager*>(Core::Level::ILevelsManager::Instance);
    ASSERT_NE(levels, nullptr);
    for (int i = 0; i < 9; ++i) {
      levels->LevelCompleted();
      world.RunFrames(30);
      r.walked.push_back(std::to_string(GameLevelsManager::CurrentLevelIndex()) + " " +
                         engine::SceneManager::GetActiveScene().name());
    }
  });
  EXPECT_TRUE(run.errors.empty()) << run.errors.front();
  // Levels 1 to 3 (one, two and three stages), then past the catalogue the sequence wraps into
  // levels 2 and 3: the first level is left out by the repeat offset.
  EXPECT_EQ(run.walked, (std::vector<std::string>{"2 Level2_Stage1", "2 Level2_Stage2", "3 Level3_Stage1",
                                                  "3 Level3_Stage2", "3 Level3_Stage3", "4 Level2_Stage1",
                                                  "4 Level2_Stage2", "5 Level3_Stage1", "5 Level3_Stage2"}));
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

}  // namespace
