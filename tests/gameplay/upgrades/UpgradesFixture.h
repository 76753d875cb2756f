#pragma once
// The in-level upgrades on the shipped content: a UI container on a screen-space canvas, the
// saved data, the ads facade (on scripted ads), the upgrade catalogue and the upgrades service
// booted on a fresh preferences store, the shipped UpgradesUIProvider awoken as a stage scene
// awakes it, and a stand-in player whose stats the upgrades change.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/actors/IPlayerFactory.h"
#include "combat/stats/IStatsOwner.h"
#include "combat/stats/Stat.h"
#include "combat/stats/StatsConfig.h"
#include "core/ads/AdsProvider.h"
#include "core/saves/PersistentData.h"
#include "core/services/ServiceLocator.h"
#include "core/ui/UIContainer.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "gameplay/upgrades/AllUpgradesData.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "gameplay/upgrades/UpgradesService.h"
#include "gameplay/upgrades/UpgradesUIProvider.h"
#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"
#include "tests/core/ads/FakeAds.h"

namespace upgradestest {

using Core::Stats::Stat;
using Core::Stats::StatType;
using Core::Stats::Modifiers::StatModifier;
using Core::Stats::Modifiers::StatModifierType;

/// The player as the upgrades see it: an object that owns a set of stats.
class TestPlayer : public engine::Behaviour, public Core::Stats::IStatsOwner {
 public:
  static constexpr std::string_view TypeName = "TestPlayer";
  std::shared_ptr<Core::Stats::StatsConfig> stats{engine::DataAsset::Create<Core::Stats::StatsConfig>().release()};
  Core::Stats::IStatsProvider* StatsProvider() override { return stats.get(); }
  template <class V>
  void Fields(V&) {}
};

/// The level flow's player factory as the forced upgrade reaches it.
struct TestPlayerFactory : Core::Characters::IPlayerFactory {
  TestPlayer* player = nullptr;
  engine::Transform* PlayerTransform() override { return player ? player->transform() : nullptr; }
  Core::Stats::IStatsProvider* PlayerStatsProvider() override { return player ? player->StatsProvider() : nullptr; }
};

class UpgradesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    folder = engine::Application::UseTemporaryDataPath();
    engine::bridge::FakeJava::Reset();
    haptics::Haptics::Reset();
    HalvoraSpace::HalvoraManager::initialized = true;
    HalvoraSpace::HalvoraManager::remoteConfig = {};
    auto fake = std::make_unique<FakeAds>();
    fake->interstitialReady = false;
    ads = fake.get();
    HalvoraSpace::Halvora::SetAds(std::move(fake));

    engine::GameObject* root = engine::GameObject::Create("UIContainer");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    root->AddComponent<engine::Canvas>()->sortingOrder = 10;
    container = root->AddComponent<Infrastructure::UI::UIContainer>();
    container->ManualAwake();

    engine::GameObject* p = engine::GameObject::Create("Player");
    player = p->AddComponent<TestPlayer>();
    factory.player = player;
    Core::Characters::IPlayerFactory::Instance = &factory;
  }

  void TearDown() override {
    Core::Characters::IPlayerFactory::Instance = nullptr;
    if (locator) locator->DestroyAllServices();
    locator.reset();
    Infrastructure::Services::ServiceLocator::Instance = nullptr;
    HalvoraSpace::Halvora::SetAds(nullptr);
    engine::Random::ClearScripts();
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  template <class T>
  static T* Asset(const std::string& path) {
    T* asset = dynamic_cast<T*>(engine::ContentLoader::LoadAsset(path));
    EXPECT_NE(asset, nullptr) << path;
    return asset;
  }

  /// The shipped prefab at `path`.
  static engine::GameObject* Prefab(const std::string& path) {
    engine::GameObject* prefab = engine::ContentLoader::LoadPrefab(path);
    EXPECT_NE(prefab, nullptr) << path;
    return prefab;
  }

  /// Boots the saved data, the ads facade and the shipped upgrade services; `catalogue` replaces
  /// the shipped catalogue when given. `savedLevel` is stored first (interstitials need level 3).
  void Boot(Core::Upgrades::AllUpgradesData* catalogue = nullptr, int savedLevel = 1) {
    engine::Prefs::SetString("game_level", "{\"currentValue\":" + std::to_string(savedLevel) + ",\"uniqueID\":\"game_level\"}");
    locator = engine::DataAsset::Create<Infrastructure::Services::ServiceLocator>("ServiceLocator");
    persistent = engine::DataAsset::Create<Infrastructure::Services::PersistentData>("PersistentData");
    adsProvider = engine::DataAsset::Create<Infrastructure::Services::AdsProvider>("AdsProvider");
    service = Asset<UpgradesService>("data/services/UpgradesService");
    Infrastructure::Services::IService* all =
        catalogue != nullptr ? static_cast<Infrastructure::Services::IService*>(catalogue)
                             : Asset<Core::Upgrades::AllUpgradesData>("data/services/AllUpgradesData");
    locator->bootInitializationQueueServices = {{persistent.get()}, {adsProvider.get()}, {all}, {service}};
    locator->Init();
    locator->RegisterBootInitializationQueue(nullptr);
    provider = Asset<UpgradesUIProvider>("data/ui/UpgradesUIProvider");
    provider->ManualAwake();
  }

  /// A made upgrade of one modifier.
  UpgradeData* MakeUpgrade(const std::string& id, StatType stat, float value = 1,
                           StatModifierType type = StatModifierType::Flat) {
    auto u = engine::DataAsset::Create<UpgradeData>(id);
    u->id = id;
    u->info = id + " info";
    u->modifiers.push_back(StatModifier(stat, value, type, "test"));
    made.push_back(std::move(u));
    return made.back().get();
  }

  /// A made catalogue of the given upgrades (not yet created as a service).
  Core::Upgrades::AllUpgradesData* MakeCatalogue(const std::vector<UpgradeData*>& upgrades) {
    catalogueAsset = engine::DataAsset::Create<Core::Upgrades::AllUpgradesData>("AllUpgradesData");
    catalogueAsset->data = upgrades;
    return catalogueAsset.get();
  }

  /// Gives the player a stat; `capped` puts its value on its maximum.
  Stat* PlayerStat(StatType type, float value, bool capped = false) {
    auto stat = std::make_shared<Stat>(type, value);
    stat->minMaxValue = {0.0f, capped ? value : 1000.0f};
    player->stats->AddStat(stat);
    return stat.get();
  }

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

  static bool LogHas(const std::string& part) { return engine::Debug::Contains(part); }

  engine::TestWorld world{1.0 / 60.0};
  Infrastructure::UI::UIContainer* container = nullptr;
  TestPlayer* player = nullptr;
  TestPlayerFactory factory;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<Infrastructure::Services::PersistentData> persistent;
  std::unique_ptr<Infrastructure::Services::AdsProvider> adsProvider;
  std::unique_ptr<Core::Upgrades::AllUpgradesData> catalogueAsset;
  std::vector<std::unique_ptr<UpgradeData>> made;
  UpgradesService* service = nullptr;
  UpgradesUIProvider* provider = nullptr;
  FakeAds* ads = nullptr;
  std::string folder;
};

}  // namespace upgradestest
