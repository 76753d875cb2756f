#pragma once
// The screens on the shipped content (every library's types are registered by the test
// environment, as the host registers them): a UI container on a screen-space canvas, and the
// services the screens read (persistent data, currencies, inventory, talents, shop, rate-us)
// booted on a fresh preferences store. Relaunch() ends them and boots new ones over the same store, as a new launch would.
// The providers are the shipped data assets, awoken as a level scene awakes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/PersistentData.h"
#include "core/services/ServiceLocator.h"
#include "core/ui/UIContainer.h"
#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Links.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Tween.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"
#include "studio/safe_area/SafeArea.h"
#include "tests/core/ads/FakeAds.h"

namespace screenstest {

using Infrastructure::Services::IService;
using Infrastructure::Services::PersistentData;
using Infrastructure::Services::ServiceLocator;
using Infrastructure::UI::UIContainer;

class ScreensFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    folder = engine::Application::UseTemporaryDataPath();
    // The types are registered, and content comes from the source tree, as for every test
    // executable (tests/support/TestEnvironment.cpp).
    haptics::Haptics::Reset();
    Wexlor::Helpers::SafeArea::Refresh();  // as before the first scene
    HalvoraSpace::HalvoraManager::initialized = true;
    HalvoraSpace::HalvoraManager::remoteConfig = {};
    HalvoraSpace::HalvoraManager::appVersion = "1.0.0";
    auto fake = std::make_unique<FakeAds>();
    ads = fake.get();
    HalvoraSpace::Halvora::SetAds(std::move(fake));

    engine::GameObject* root = engine::GameObject::Create("UIContainer");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    root->AddComponent<engine::Canvas>()->sortingOrder = 10;
    container = root->AddComponent<UIContainer>();
    container->ManualAwake();
  }

  void TearDown() override {
    EndServices();
    HalvoraSpace::Halvora::SetAds(nullptr);
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  /// The shipped asset at `path`.
  template <class T>
  static T* Asset(const std::string& path) {
    T* asset = dynamic_cast<T*>(engine::ContentLoader::LoadAsset(path));
    EXPECT_NE(asset, nullptr) << path;
    return asset;
  }

  /// Boots the services of a launch; `savedLevel` > 0 first stores that level.
  void Boot(int savedLevel = 0) {
    if (savedLevel > 0) SetSavedLevel(savedLevel);
    locator = engine::DataAsset::Create<ServiceLocator>("ServiceLocator");
    persistent = engine::DataAsset::Create<PersistentData>("PersistentData");
    std::vector<ServiceLocator::InitQueuePart> services = {{persistent.get()}};
    for (const char* path : {"data/services/ResourcesData", "data/services/AllResourcesData",
                             "data/services/InventoryService", "data/services/TalentService",
                             "data/services/ShopService", "data/services/RateUsService"})
      services.push_back({Asset<IService>(path)});
    locator->bootInitializationQueueServices = services;
    locator->Init();
    locator->RegisterBootInitializationQueue(nullptr);
  }

  void EndServices() {
    if (locator) locator->DestroyAllServices();
    locator.reset();
    persistent.reset();
    ServiceLocator::Instance = nullptr;
  }

  /// Ends the launch's services and boots new ones on the store as it is on disk.
  void Relaunch() {
    EndServices();
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(folder));
    haptics::Haptics::Reset();  // the plug-in starts switched on at every launch
    Boot();
  }

  static void SetSavedLevel(int level) {
    engine::Prefs::SetString("game_level",
                             "{\"currentValue\":" + std::to_string(level) + ",\"uniqueID\":\"game_level\"}");
  }

  PersistentData::SaveData& Saved() { return *persistent->general; }

  /// Runs frames until `seconds` of game time have passed since the world began (or the next
  /// frame, when they have passed already). Fails the test when game time stands still.
  void RunTo(double seconds) {
    for (int frames = 0; frames < 1'000'000; ++frames) {
      world.Step();
      if (engine::Time::timeAsDouble() + 1e-9 >= seconds) return;
    }
    ADD_FAILURE() << "game time never reached " << seconds;
  }
  void RunFor(double seconds) { RunTo(engine::Time::timeAsDouble() + seconds); }

  /// Clicks the live object at `path` through the event system; the reason when it cannot.
  static std::string Click(const std::string& path) {
    engine::ClickResult r = engine::EventSystem::Click(path);
    return r.clicked ? "" : r.reason;
  }
  static std::string Click(engine::GameObject* target) {
    if (target == nullptr) return "no object";
    return Click(target->Path());
  }

  /// Live (not destroyed) children of the container's layer `order`.
  std::vector<std::string> LayerChildren(int order) const {
    std::vector<std::string> names;
    auto it = container->registeredUIParentsByOrder.find(order);
    if (it == container->registeredUIParentsByOrder.end() || !it->second) return names;
    for (size_t i = 0; i < it->second->childCount(); ++i) {
      engine::GameObject* child = it->second->GetChild(i)->gameObject();
      if (!child->IsDestroyed()) names.push_back(child->name);
    }
    return names;
  }

  static size_t Taps(haptics::TapType type = haptics::TapType::Medium) { return haptics::Haptics::Count(type); }

  engine::TestWorld world{1.0 / 60.0};
  UIContainer* container = nullptr;
  std::unique_ptr<ServiceLocator> locator;
  std::unique_ptr<PersistentData> persistent;
  FakeAds* ads = nullptr;
  std::string folder;
};

}  // namespace screenstest
