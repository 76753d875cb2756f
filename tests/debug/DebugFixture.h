/*
 * Base for tests of the debug options. SetUp resets the process-wide state, Boot creates the
 * levels, queues the services and starts the options, and TearDown takes these down again. Tests
 * call Boot themselves, so they can adjust the members beforehand; Options and Saved are usable
 * only after it.
 */
#pragma once
// The debug options on the shipped content: the services they act on (saved data, currencies,
// inventory, ads, scene loader and levels manager) booted on a fresh preferences store, with a
// small level catalogue of empty stage scenes, and the panel's trigger on as a debug boot leaves
// it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ads/AdsProvider.h"
#include "core/saves/PersistentData.h"
#include "core/services/SceneLoader.h"
#include "core/services/ServiceLocator.h"
#include "debug/options/DebugOptions.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "platform/bridge/FakeJava.h"
#include "platform/debug_panel/DebugPanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"
#include "tests/core/ads/FakeAds.h"

namespace debugtest {

using Infrastructure::Services::AdsProvider;
using Infrastructure::Services::IService;
using Infrastructure::Services::PersistentData;
using Infrastructure::Services::SceneLoader;
using Infrastructure::Services::ServiceLocator;

class DebugFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    // Comes before any service starts, so that saved data goes to a folder of this test's own,
    // which TearDown deletes.
    folder = engine::Application::UseTemporaryDataPath();
    engine::bridge::FakeJava::Reset();
    HalvoraSpace::HalvoraManager::initialized = true;
    HalvoraSpace::HalvoraManager::remoteConfig = {};
    auto fake = std::make_unique<FakeAds>();
    // Kept as a plain pointer because ownership moves to Halvora two lines down. It is valid until
    // TearDown replaces the ads.
    ads = fake.get();
    HalvoraSpace::Halvora::SetAds(std::move(fake));
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
    debug_panel::DebugPanel::SetOpenTriggerEnabled(true);
  }

  void TearDown() override {
    // The options act on the services, so they are shut down before the services are destroyed.
    DebugOptions::Shutdown();
    if (locator) locator->DestroyAllServices();
    ServiceLocator::Instance = nullptr;
    HalvoraSpace::Halvora::SetAds(nullptr);
    // Closed before the folder is removed, so the store is not still in use when its files go.
    engine::Prefs::Close();
    // The error_code form does not throw, so a folder that cannot be deleted does not fail the
    // test.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  template <class T>
  static T* Asset(const std::string& path) {
    T* asset = dynamic_cast<T*>(engine::ContentLoader::LoadAsset(path));
    // A failed load or a wrong type is reported with its path but does not stop the test; the
    // caller then receives null.
    EXPECT_NE(asset, nullptr) << path;
    return asset;
  }

  /// Boots the services and runs the options' start-up hook.
  void Boot() {
    // Without this a second Boot would append the four levels again.
    catalogue->data.clear();
    for (int level = 1; level <= 4; ++level) {
      LevelData data;
      data.levelNumber = level;
      // One stage for each level, giving the scenes L1-1 to L4-1.
      const std::string scene = "L" + std::to_string(level) + "-1";
      data.levelStages.push_back(scene);
      // The scene registry is static and can still hold these names from an earlier test, so a
      // name is registered only once.
      if (!engine::SceneManager::IsRegistered(scene))
        engine::SceneManager::RegisterScene(scene, [](engine::Scene) { return true; });
      catalogue->data.push_back(data);
    }
    // The manager gets its catalogue before the queue runs, since it is initialised from there.
    levels->allLevelsData = catalogue.get();
    // The queue holds plain pointers. These services stay owned by the fixture, while those loaded
    // by path below are not.
    std::vector<ServiceLocator::InitQueuePart> services = {{persistent.get()}, {sceneLoader.get()}, {adsProvider.get()}};
    for (const char* path : {"data/services/ResourcesData", "data/services/AllResourcesData",
                             "data/services/InventoryService"})
      services.push_back({Asset<IService>(path)});
    // Queued last, behind the services for saves, scenes, ads and inventory.
    services.push_back({levels.get()});
    locator->bootInitializationQueueServices = services;
    locator->Init();
    locator->RegisterBootInitializationQueue(nullptr);
    // Runs after the queue has been registered, because the options act on those services.
    DebugOptions::OnStartup();
  }

  // Dereferences without a check, so it must not be called before Boot or after the options were
  // shut down.
  static DebugOptions& Options() { return *DebugOptions::Current(); }
  PersistentData::SaveData& Saved() { return *persistent->general; }

  engine::TestWorld world{1.0 / 60.0};
  std::unique_ptr<ServiceLocator> locator = engine::DataAsset::Create<ServiceLocator>("ServiceLocator");
  std::unique_ptr<PersistentData> persistent = engine::DataAsset::Create<PersistentData>("PersistentData");
  std::unique_ptr<SceneLoader> sceneLoader = engine::DataAsset::Create<SceneLoader>("SceneLoader");
  std::unique_ptr<AdsProvider> adsProvider = engine::DataAsset::Create<AdsProvider>("AdsProvider");
  std::unique_ptr<Infrastructure::Currencies::AllLevelsData> catalogue =
      engine::DataAsset::Create<Infrastructure::Currencies::AllLevelsData>("AllLevelsData");
  // Declared after the catalogue it points to, so it is destroyed first.
  std::unique_ptr<GameLevelsManager> levels = engine::DataAsset::Create<GameLevelsManager>("GameLevelsManager");
  FakeAds* ads = nullptr;
  std::string folder;
};

}  // namespace debugtest
