#pragma once
// The meta services booted on a fresh preferences store, over a small catalogue built here:
//   helmet_A, helmet_B (Head), boots_01 (Boots), gun_01 (Weapon); level stat Health for armour
//   and AttackDamage for the weapon; rarity stats Common Health, Uncommon Armor, Rare
//   AttacksPerSecond, Epic CriticalChance, Legendary AttackDamage.
//   Upgrade cost SoftCurrency (100, 1, 1.5); maximum level 10 on every rung; per level Health
//   Flat 20 and AttackDamage Flat 5; rarity bonuses [Common] Health Flat 50, [Uncommon] Armor
//   Flat 5, [Rare] AttacksPerSecond Multiplier 1.1, [Epic] CriticalChance Flat 0.02,
//   [Legendary] AttackDamage Multiplier 1.2.
//   Presets: one per rung, each holding helmet_A at that rarity.
//   Talents: main [AttackDamage Flat 2, Health Flat 20, AttacksPerSecond Multiplier 1.02], ad
//   [CriticalChance Flat 0.02, Health Multiplier 1.05, AttackDamage Flat 3].
//   Power rows: Health (1, 1), Armor (1, 10), AttackDamage (1, 10), CriticalChance (0.01, 10),
//   AttacksPerSecond (0.01, 10).
// Boot() registers persistent data, currencies, inventory, talents, total power, shop and offers
// in that order; Relaunch() ends them and starts new service objects over the same store, as a
// new launch would. Trace() records the inventory, talent, power and shop events as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/saves/PersistentData.h"
#include "core/saves/SaveLoadSystem.h"
#include "core/services/ServiceLocator.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/offers/OffersService.h"
#include "meta/power/TotalPowerService.h"
#include "meta/shop/ShopService.h"
#include "meta/talents/TalentService.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"
#include "tests/core/ads/FakeAds.h"

namespace metatest {

using namespace Core::InventorySystem::Inventory;
using Core::Stats::StatType;
using Core::Stats::Modifiers::StatModifier;
using Core::Stats::Modifiers::StatModifierType;
using Infrastructure::Services::PersistentData;
using Infrastructure::Services::ServiceLocator;

inline StatModifier Flat(StatType t, float v) { return StatModifier(t, v, StatModifierType::Flat, "test"); }
inline StatModifier Mult(StatType t, float v) { return StatModifier(t, v, StatModifierType::Multiplier, "test"); }

/// The catalogue and tables, shared by every launch of one test.
struct Catalogue {
  std::vector<std::unique_ptr<InventoryItemData>> items;
  std::vector<std::unique_ptr<InventoryItemTypeData>> types;
  std::unique_ptr<InventoryItemsCostData> cost = engine::DataAsset::Create<InventoryItemsCostData>("Cost");
  std::unique_ptr<InventoryItemsUpgradesData> upgrades = engine::DataAsset::Create<InventoryItemsUpgradesData>("Upgrades");
  std::unique_ptr<InventoryData> data = engine::DataAsset::Create<InventoryData>("Catalogue");
  std::vector<std::unique_ptr<InventoryItemsPreset>> presets;
  std::unique_ptr<TalentsData> talents = engine::DataAsset::Create<TalentsData>("Talents");

  Catalogue() {
    AddItem("helmet_A", InventoryItemType::Head, StatType::Health);
    AddItem("helmet_B", InventoryItemType::Head, StatType::Health);
    AddItem("boots_01", InventoryItemType::Boots, StatType::Health);
    AddItem("gun_01", InventoryItemType::Weapon, StatType::AttackDamage);
    for (InventoryItemType t : {InventoryItemType::Head, InventoryItemType::Boots, InventoryItemType::Weapon}) {
      auto type = engine::DataAsset::Create<InventoryItemTypeData>("type");
      type->type = t;
      data->allItemsTypesData.push_back(type.get());
      types.push_back(std::move(type));
    }
    cost->remoteData.resourcesCostData = {{"Soft", ConsumableType::SoftCurrency, 100, 1, 1.5f}};
    for (const auto& [rarity, order] : InventoryRarityData::OrderMap()) {
      upgrades->remoteData.rarityLevelsData.push_back({"", rarity, 10});
      auto preset = engine::DataAsset::Create<InventoryItemsPreset>("preset");
      preset->rarity = rarity;
      preset->items = {InventoryItem("helmet_A", "", 1, rarity)};
      presets.push_back(std::move(preset));
    }
    upgrades->remoteData.statUpgradeData = {{"Health", Flat(StatType::Health, 20)},
                                            {"Damage", Flat(StatType::AttackDamage, 5)}};
    using R = InventoryRarity;
    upgrades->remoteData.rarityUpgradeData = {
        {"Common", {R::Common}, {{"", Flat(StatType::Health, 50)}}},
        {"Uncommon", {R::Uncommon}, {{"", Flat(StatType::Armor, 5)}}},
        {"Rare", {R::Rare}, {{"", Mult(StatType::AttacksPerSecond, 1.1f)}}},
        {"Epic", {R::Epic}, {{"", Flat(StatType::CriticalChance, 0.02f)}}},
        {"Legendary", {R::Legendary}, {{"", Mult(StatType::AttackDamage, 1.2f)}}},
    };
    data->itemsCostData = cost.get();
    data->itemsUpgradesData = upgrades.get();
    talents->remoteData.talentsModifiersOrder = {Flat(StatType::AttackDamage, 2), Flat(StatType::Health, 20),
                                                 Mult(StatType::AttacksPerSecond, 1.02f)};
    talents->remoteData.adTalentsModifiersOrder = {Flat(StatType::CriticalChance, 0.02f), Mult(StatType::Health, 1.05f),
                                                   Flat(StatType::AttackDamage, 3)};
  }

  void AddItem(const std::string& id, InventoryItemType type, StatType levelStat) {
    auto item = engine::DataAsset::Create<InventoryItemData>(id);
    item->id = id;
    item->type = type;
    item->attributes.statType = levelStat;
    using R = InventoryRarity;
    item->attributes.rarityStats = {{R::Common, StatType::Health},
                                    {R::Uncommon, StatType::Armor},
                                    {R::Rare, StatType::AttacksPerSecond},
                                    {R::Epic, StatType::CriticalChance},
                                    {R::Legendary, StatType::AttackDamage}};
    data->allItemsData.push_back(item.get());
    items.push_back(std::move(item));
  }

  void SetMaxLevel(InventoryRarity rarity, int maxLevel) {
    for (auto& e : upgrades->remoteData.rarityLevelsData)
      if (e.rarity == rarity) e.maxLevel = maxLevel;
  }
};

/// The services of one launch.
struct Launch {
  std::unique_ptr<ServiceLocator> locator = engine::DataAsset::Create<ServiceLocator>("ServiceLocator");
  std::unique_ptr<PersistentData> persistent = engine::DataAsset::Create<PersistentData>("PersistentData");
  std::unique_ptr<ResourcesData> resources = engine::DataAsset::Create<ResourcesData>("ResourcesData");
  std::unique_ptr<InventoryService> inventory = engine::DataAsset::Create<InventoryService>("InventoryService");
  std::unique_ptr<TalentService> talents = engine::DataAsset::Create<TalentService>("TalentService");
  std::unique_ptr<TotalPowerService> power = engine::DataAsset::Create<TotalPowerService>("TotalPowerService");
  std::unique_ptr<ShopService> shop = engine::DataAsset::Create<ShopService>("ShopService");
  std::unique_ptr<OffersService> offers = engine::DataAsset::Create<OffersService>("OffersService");
};

class MetaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    folder = engine::Application::UseTemporaryDataPath();
    HalvoraSpace::HalvoraManager::initialized = true;
    HalvoraSpace::HalvoraManager::noAds = false;
    HalvoraSpace::HalvoraManager::remoteConfig = {};
    auto fake = std::make_unique<FakeAds>();
    ads = fake.get();
    HalvoraSpace::Halvora::SetAds(std::move(fake));
    engine::WallClock::SetUtcNow(StartTicks);
    engine::WallClock::SetLocalOffset(0);
  }
  void TearDown() override {
    if (launch) launch->locator->DestroyAllServices();
    launch.reset();
    ServiceLocator::Instance = nullptr;
    HalvoraSpace::Halvora::SetAds(nullptr);
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  /// Registers the services of a new launch; `savedLevel` > 0 first stores that level.
  void Boot(int savedLevel = 0) {
    if (savedLevel > 0) SetSavedLevel(savedLevel);
    launch = std::make_unique<Launch>();
    Launch& l = *launch;
    l.inventory->inventoryData = catalogue.data.get();
    for (auto& p : catalogue.presets) l.inventory->itemsPresets.push_back(p.get());
    l.talents->data = catalogue.talents.get();
    l.power->statInfluences = {{StatType::Health, 1, 1},
                               {StatType::Armor, 1, 10},
                               {StatType::AttackDamage, 1, 10},
                               {StatType::CriticalChance, 0.01f, 10},
                               {StatType::AttacksPerSecond, 0.01f, 10}};
    if (configure) configure(l);
    l.locator->bootInitializationQueueServices = {{l.persistent.get()}, {l.resources.get()}, {l.inventory.get()},
                                                  {l.talents.get()},    {l.power.get()},     {l.shop.get()},
                                                  {l.offers.get()}};
    l.locator->Init();
    l.locator->RegisterBootInitializationQueue(nullptr);
  }

  /// Ends this launch's services and boots new ones on the store as it is on disk.
  void Relaunch() {
    launch->locator->DestroyAllServices();
    launch.reset();
    ServiceLocator::Instance = nullptr;
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(folder));
    Boot();
  }

  static void SetSavedLevel(int level) {
    engine::Prefs::SetString("game_level",
                             "{\"currentValue\":" + std::to_string(level) + ",\"uniqueID\":\"game_level\"}");
  }

  ResourcesData& Resources() { return *launch->resources; }
  TalentService& Talents() { return *launch->talents; }
  ShopService& Shop() { return *launch->shop; }
  OffersService& Offers() { return *launch->offers; }
  PersistentData::SaveData& Saved() { return *launch->persistent->general; }

  /// An item added to the inventory; returns its uniqueID.
  static std::string Add(const std::string& id, InventoryRarity rarity = InventoryRarity::Common, int level = 1) {
    InventoryItem item(id, "", level, rarity);
    InventoryService::AddItem(item);
    return item.uniqueID;
  }

  static std::string Stored(const std::string& key) { return engine::Prefs::GetString(key); }

  /// Replaces every GUID in `text` with <id1>, <id2>, ... in order of first appearance.
  static std::string MaskIds(const std::string& text) {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::vector<std::string> seen;
    std::string out;
    auto begin = std::sregex_iterator(text.begin(), text.end(), guid);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
      out += text.substr(last, static_cast<size_t>(it->position()) - last);
      auto at = std::find(seen.begin(), seen.end(), it->str());
      if (at == seen.end()) at = seen.insert(seen.end(), it->str());
      out += "<id" + std::to_string(at - seen.begin() + 1) + ">";
      last = static_cast<size_t>(it->position() + it->length());
    }
    return out + text.substr(last);
  }

  /// Records events as "added <uniqueID>", "equipped ...", "unequipped ...", "upgraded ... n",
  /// "recycled ...", "merged ...", "updated ...", "available inventory", "talent 2 ad",
  /// "power 1000->1260", "lootbox 10 x5".
  void Trace() {
    using I = InventoryService;
    subs += I::OnAvailable.Subscribe([this] { trace.push_back("available inventory"); });
    subs += I::OnItemAdded.Subscribe([this](const std::string& id) { trace.push_back("added " + id); });
    subs += I::OnItemEquipped.Subscribe([this](const std::string& id) { trace.push_back("equipped " + id); });
    subs += I::OnItemUnequipped.Subscribe([this](const std::string& id) { trace.push_back("unequipped " + id); });
    subs += I::OnItemUpgraded.Subscribe(
        [this](const std::string& id, int n) { trace.push_back("upgraded " + id + " " + std::to_string(n)); });
    subs += I::OnItemRecycled.Subscribe([this](const std::string& id) { trace.push_back("recycled " + id); });
    subs += I::OnItemMerged.Subscribe([this](const std::string& id) { trace.push_back("merged " + id); });
    subs += I::OnItemUpdated.Subscribe([this](const std::string& id) { trace.push_back("updated " + id); });
    subs += TalentService::OnTalentPurchased.Subscribe([this](int i, bool ad) {
      trace.push_back("talent " + std::to_string(i) + (ad ? " ad" : " main"));
    });
    subs += TotalPowerService::OnTotalPowerChanged.Subscribe([this](int previous, int current) {
      trace.push_back("power " + std::to_string(previous) + "->" + std::to_string(current));
    });
    subs += ShopService::ShowLootboxRequest.Subscribe([this](LootboxType type, const std::vector<InventoryItem>& items) {
      trace.push_back("lootbox " + std::to_string(static_cast<int>(type)) + " x" + std::to_string(items.size()));
    });
  }

  /// The trace without the entries that start with `prefix`.
  std::vector<std::string> Without(std::string_view prefix) const {
    std::vector<std::string> kept;
    for (const std::string& t : trace)
      if (!t.starts_with(prefix)) kept.push_back(t);
    return kept;
  }

  static constexpr int64_t StartTicks = 638'000'000'000'000'000;  // a fixed wall-clock start

  engine::TestWorld world;
  Catalogue catalogue;
  std::unique_ptr<Launch> launch;
  std::function<void(Launch&)> configure;
  FakeAds* ads = nullptr;
  std::string folder;
  engine::SubscriptionSet subs;
  std::vector<std::string> trace;
};

}  // namespace metatest
