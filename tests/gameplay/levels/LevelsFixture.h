/*
 * Builds the world in which the levels manager can boot without a device, a real ad network or
 * real level scenes. SetUp replaces the outer services with fakes and moves the save data to a
 * temporary folder. A test then fills the level data with Catalogue and starts everything with
 * Boot, which stores the saved level before the locator runs its queue. After that, FinishLoad,
 * ActiveScene and LevelEvents show what a level change did.
 */
#pragma once
// A booted set of the services the levels manager stands on (saved data, scene loader, ads), a
// boot scene and a small catalogue whose stage scenes are registered and empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/ads/AdsProvider.h"
#include "core/saves/PersistentData.h"
#include "core/services/SceneLoader.h"
#include "core/services/ServiceLocator.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"
#include "tests/core/ads/FakeAds.h"

// Members are destroyed in reverse order, so the levels manager goes before the catalogue it
// points to, and the world goes last.
struct LevelsFixture : ::testing::Test {
  engine::TestWorld world;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator =
      engine::DataAsset::Create<Infrastructure::Services::ServiceLocator>("ServiceLocator");
  std::unique_ptr<Infrastructure::Services::PersistentData> persistent =
      engine::DataAsset::Create<Infrastructure::Services::PersistentData>("PersistentData");
  std::unique_ptr<Infrastructure::Services::SceneLoader> sceneLoader =
      engine::DataAsset::Create<Infrastructure::Services::SceneLoader>("SceneLoader");
  std::unique_ptr<Infrastructure::Services::AdsProvider> ads =
      engine::DataAsset::Create<Infrastructure::Services::AdsProvider>("AdsProvider");
  std::unique_ptr<Infrastructure::Currencies::AllLevelsData> catalogue =
      engine::DataAsset::Create<Infrastructure::Currencies::AllLevelsData>("AllLevelsData");
  std::unique_ptr<GameLevelsManager> levels = engine::DataAsset::Create<GameLevelsManager>("GameLevelsManager");
  // Not owned: SetUp hands the fake itself to the SDK, so this pointer is good only until TearDown
  // replaces it.
  FakeAds* fakeAds = nullptr;
  std::string folder;

  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    folder = engine::Application::UseTemporaryDataPath();
    engine::bridge::FakeJava::Reset();
    HalvoraSpace::HalvoraManager::initialized = true;
    auto fake = std::make_unique<FakeAds>();
    // No interstitial is ready by default; a test that wants one has to turn this on through
    // fakeAds.
    fake->interstitialReady = false;
    fakeAds = fake.get();
    HalvoraSpace::Halvora::SetAds(std::move(fake));
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
  }
  void TearDown() override {
    HalvoraSpace::Halvora::SetAds(nullptr);
    // The prefs are closed before their folder is removed. The error code overload keeps a failed
    // removal from throwing out of the teardown.
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  /// Levels 1..n with the given stage counts; scene names "L<level>-<stage>" from 1.
  void Catalogue(const std::vector<int>& stageCounts) {
    // Cleared first, so a second call replaces the levels instead of adding to them. Counts of {1,
    // 2} give L1-1, L2-1 and L2-2.
    catalogue->data.clear();
    for (size_t i = 0; i < stageCounts.size(); ++i) {
      LevelData level;
      level.levelNumber = static_cast<int>(i) + 1;
      for (int s = 1; s <= stageCounts[i]; ++s) {
        const std::string scene = "L" + std::to_string(i + 1) + "-" + std::to_string(s);
        level.levelStages.push_back(scene);
        // A name that is already registered is left alone, so catalogues that share scene names
        // can follow each other.
        if (!engine::SceneManager::IsRegistered(scene))
          engine::SceneManager::RegisterScene(scene, [](engine::Scene) { return true; });
      }
      catalogue->data.push_back(level);
    }
    levels->allLevelsData = catalogue.get();
  }

  void Boot(int savedLevel = 1, int savedStage = 0) {
    // The level has to be in the prefs before Init, in the stored form the saved data reads: level
    // 3 becomes {"currentValue":3,"uniqueID":"game_level"}.
    engine::Prefs::SetString("game_level", "{\"currentValue\":" + std::to_string(savedLevel) + ",\"uniqueID\":\"game_level\"}");
    locator->bootInitializationQueueServices = {{persistent.get()}, {sceneLoader.get()}, {ads.get()}, {levels.get()}};
    locator->Init();
    locator->RegisterBootInitializationQueue(nullptr);
    // The stage is set through the booted data, so it has to come after the queue. Zero writes
    // nothing and keeps what the boot gave.
    if (savedStage != 0) persistent->general->gameLevelStageIndex.SetValue(savedStage);
  }

  /// Steps until the running level load has ended.
  void FinishLoad() { ASSERT_TRUE(world.RunUntil([this] { return !sceneLoader->IsLoading(); }, 600)); }

  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

  /// The level and stage analytics sent so far: "level_start 2/0 L2-1".
  static std::vector<std::string> LevelEvents() {
    std::vector<std::string> out;
    for (const auto& call : engine::bridge::FakeJava::CallsTo("SendEvent")) {
      const std::string name = std::get<std::string>(call.args.at(0));
      // rfind with position 0 is a "starts with" test, so other analytics events are passed over.
      if (name.rfind("level_", 0) != 0 && name.rfind("stage_", 0) != 0) continue;
      const engine::JsonValue body = engine::JsonValue::parse(std::get<std::string>(call.args.at(1)));
      // A field missing from the body shows as -1, or as an empty context, and so fails the
      // comparison in the test instead of throwing here.
      out.push_back(name + " " + std::to_string(body.value("level", -1)) + "/" + std::to_string(body.value("stage", -1)) +
                    " " + body.value("context", std::string()));
    }
    return out;
  }
};
