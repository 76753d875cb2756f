// The meta game's content as authored in content/: it loads without an error, its tables cover
// every item, rarity and stat the rules look up, the services start from it, and the inventory's
// character preview can show every item.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/generation/Rarity_WeightedGenerator.h"
#include "meta/currencies/AllResourcesData.h"
#include "meta/inventory/preview/InventoryCharacterPreview.h"
#include "meta/inventory/preview/InventoryPreviewRotateHelper.h"
#include "meta/inventory/preview/InventoryWeaponPreview.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;
using engine::ContentLoader;
using engine::Debug;
using engine::LogType;

// Runs each test against the content directory of the source tree. The root is set after the base
// set-up, so this fixture has the last word on it, and the loader is cleared only after the base
// teardown has finished.
struct MetaContentTest : MetaFixture {
  void SetUp() override {
    MetaFixture::SetUp();
    // The build has to supply CHAINCRAWL_SOURCE_DIR as a string; wrapping it in std::string is
    // what lets the suffix be appended with +.
    ContentLoader::SetRoot(std::string(CHAINCRAWL_SOURCE_DIR) + "/content");
  }
  void TearDown() override {
    MetaFixture::TearDown();
    ContentLoader::Clear();
  }
  // A failed load is recorded here but does not stop the test, because gtest's ASSERT macros need
  // a void function. Callers must therefore check the returned pointer before using it.
  template <class T>
  static T* Load(const char* path) {
    T* asset = ContentLoader::Load<T>(path);
    EXPECT_NE(asset, nullptr) << path;
    return asset;
  }
};

TEST_F(MetaContentTest, TheCatalogueAndTablesCoverEveryLookup) {
  auto* inventory = Load<InventoryService>("data/services/InventoryService");
  auto* talents = Load<TalentService>("data/services/TalentService");
  auto* power = Load<TotalPowerService>("data/services/TotalPowerService");
  auto* generator = Load<Rarity_WeightedGenerator>("data/shop/LootboxRarityGenerator");
  // Stops before any null pointer is followed; the && chain tests inventory and talents before
  // reading their members.
  ASSERT_TRUE(inventory && talents && power && generator && inventory->inventoryData && talents->data);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u) << ::testing::PrintToString(Debug::Texts(LogType::Error));
  InventoryData& data = *inventory->inventoryData;
  ASSERT_TRUE(data.itemsCostData && data.itemsUpgradesData);
  EXPECT_EQ(InventoryItemsCostData::Problem(data.itemsCostData->remoteData), "");
  EXPECT_EQ(InventoryItemsUpgradesData::Problem(data.itemsUpgradesData->remoteData), "");
  const auto& upgrades = data.itemsUpgradesData->remoteData;

  // Two lookup sets are built first: stats that count towards total power, and stats that have a
  // per-level upgrade entry. The loops below test items, rarities and talents against them.
  std::set<StatType> powered;
  for (const auto& row : power->statInfluences) powered.insert(row.statType);
  std::set<StatType> perLevel;
  for (const auto& e : upgrades.statUpgradeData) perLevel.insert(e.statModifier.statType);
  // A group may list several rarities and several stats, and each pairing counts. A group with
  // rarities A and B and a bonus on stat S answers true for (S, A) and for (S, B), and false for
  // (S, C) unless another group supplies it.
  auto hasBonus = [&](StatType stat, InventoryRarity rarity) {
    for (const auto& group : upgrades.rarityUpgradeData)
      for (InventoryRarity r : group.rarity)
        for (const auto& e : group.statsData)
          if (r == rarity && e.statModifier.statType == stat) return true;
    return false;
  };
  std::set<InventoryItemType> types;
  std::set<std::string> ids;
  for (const InventoryItemData* item : data.allItemsData) {
    ASSERT_NE(item, nullptr);
    SCOPED_TRACE(item->id);
    // insert().second is false when the id is already in the set, so this line catches duplicate
    // ids. The presets below refer to items by id alone.
    EXPECT_TRUE(ids.insert(item->id).second);
    types.insert(item->type);
    EXPECT_TRUE(perLevel.contains(item->attributes.statType));
    EXPECT_TRUE(powered.contains(item->attributes.statType));
    // The rarity stat can differ from rung to rung, so each rung is checked separately: the stat
    // must exist, count towards power and have a bonus at exactly that rarity.
    for (InventoryRarity r : InventoryRarityData::UniqueRarities()) {
      const StatType stat = item->attributes.GetRarityStat(r);
      EXPECT_NE(stat, StatType::None) << static_cast<int>(r);
      EXPECT_TRUE(powered.contains(stat)) << static_cast<int>(r);
      EXPECT_TRUE(hasBonus(stat, r)) << static_cast<int>(r);
    }
  }
  // The set holds distinct types, so 7 means each type has at least one item, however many items
  // the catalogue has.
  EXPECT_EQ(types.size(), 7u);  // six armour types and the weapon
  EXPECT_EQ(data.allItemsTypesData.size(), 7u);
  for (const auto& group : upgrades.rarityUpgradeData)
    for (InventoryRarity r : group.rarity) EXPECT_FALSE(InventoryRarityData::IsSubRarity(r)) << group.rarityName;

  // One preset per rung, each holding every type at its own rarity.
  std::set<InventoryRarity> presetRarities;
  for (const InventoryItemsPreset* preset : inventory->itemsPresets) {
    ASSERT_NE(preset, nullptr);
    // Fails on a second preset of the same rarity. Together with the size comparison after the
    // loop, this gives one preset per rung.
    EXPECT_TRUE(presetRarities.insert(preset->rarity).second);
    std::set<InventoryItemType> presetTypes;
    for (const InventoryItem& item : preset->items) {
      EXPECT_EQ(item.rarity, preset->rarity);
      EXPECT_TRUE(ids.contains(item.id)) << item.id;
      // A preset item carries an id and a rarity but its type is read from the catalogue, hence
      // the scan by id.
      for (const InventoryItemData* d : data.allItemsData)
        if (d->id == item.id) presetTypes.insert(d->type);
    }
    // Set equality fails if the preset lacks a type; two items of the same type would still pass.
    EXPECT_EQ(presetTypes, types) << static_cast<int>(preset->rarity);
  }
  EXPECT_EQ(presetRarities.size(), InventoryRarityData::OrderMap().size());
  // Each rarity the lootbox generator lists needs a preset; the weights play no part here.
  for (const auto& [value, weight] : generator->GetGeneratedValues()) EXPECT_TRUE(presetRarities.contains(value));

  for (const auto& list : {talents->data->remoteData.talentsModifiersOrder, talents->data->remoteData.adTalentsModifiersOrder}) {
    // An empty list would pass the loop below without checking anything, so emptiness is tested
    // first.
    EXPECT_FALSE(list.empty());
    for (const StatModifier& m : list) EXPECT_TRUE(powered.contains(m.statType)) << static_cast<int>(m.statType);
  }
}

TEST_F(MetaContentTest, TheServicesStartFromTheAuthoredAssets) {
  // The main service list names the meta services after the levels manager, in this order (the
  // rate-us service of the screens comes after them, then the combat's display catalogues).
  std::optional<engine::JsonValue> list = ContentLoader::ReadJson("data/services/ServiceLocator.json");
  ASSERT_TRUE(list);
  std::vector<std::string> paths;
  for (const auto& part : (*list)["initializationQueueServices"]) paths.push_back(part["service"]["$asset"].get<std::string>());
  // Used twice: as a stretch of the expected order and as the boot queue further down. A change to
  // the order in the asset has to be made here too.
  const std::vector<std::string> meta{"data/services/ResourcesData",   "data/services/AllResourcesData",
                                      "data/services/InventoryService", "data/services/AllLevelsRewardsData",
                                      "data/services/TalentService",
                                      "data/services/TotalPowerService", "data/services/ShopService",
                                      "data/services/ShopPurchaseGrants", "data/services/OffersService"};
  std::vector<std::string> expected{"data/services/GameLevelsManager", "data/services/BalanceConfig",
                                    "data/chains/AllUnitsTypesData", "data/services/ArtSettingsService"};
  expected.insert(expected.end(), meta.begin(), meta.end());
  expected.push_back("data/services/RateUsService");
  expected.insert(expected.end(), {"data/services/AllStatsInfo", "data/services/AllDamageEffectsData"});
  expected.insert(expected.end(), {"data/services/InputSystem", "data/services/CameraController"});
  expected.push_back("data/services/PlayerFactory");
  expected.insert(expected.end(), {"data/services/AllUpgradesData", "data/services/UpgradesService"});
  // Vector equality covers order and length, so adding, removing or moving a service in the asset
  // fails here until the expected list follows.
  EXPECT_EQ(paths, expected);

  auto persistent = engine::DataAsset::Create<PersistentData>("PersistentData");
  // Declared after the persistent data, so it is destroyed first; its queue holds only a raw
  // pointer to that object.
  auto own = engine::DataAsset::Create<ServiceLocator>("Locator");
  own->bootInitializationQueueServices = {{persistent.get()}};
  for (const std::string& path : meta) {
    // The cast gives null both when the asset does not load and when it is not a service.
    auto* service = dynamic_cast<Infrastructure::Services::IService*>(ContentLoader::LoadAsset(path));
    ASSERT_NE(service, nullptr) << path;
    // Each service gets a queue entry of its own, after the persistent data, which keeps the order
    // of the list.
    own->bootInitializationQueueServices.push_back({service});
  }
  // Saved before Init, so the level is already in place when the services start.
  SetSavedLevel(5);
  // Drops earlier log entries, so the next error count covers only the start of the services.
  Debug::ClearCapture();
  own->Init();
  own->RegisterBootInitializationQueue(nullptr);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u) << ::testing::PrintToString(Debug::Texts(LogType::Error));
  EXPECT_TRUE(InventoryService::IsAvailable() && TalentService::IsAvailable() && ShopService::IsAvailable());
  // The baseline before any item is added; equipping one below must push the total above it.
  EXPECT_EQ(TotalPowerService::GetTotalPowerValue(), 1000);
  ASSERT_NE(AllResourcesData::GetData(ConsumableType::SoftCurrency), nullptr);

  // One item per rung of the rarity ladder, so the 13 expected next has to change if the ladder
  // gains or loses a rung.
  for (const auto& [rarity, order] : InventoryRarityData::OrderMap()) InventoryService::AddRandomItems(rarity, 1);
  EXPECT_EQ(InventoryService::GetAllItems().size(), 13u);
  for (const InventoryItem& item : InventoryService::GetAllItems()) {
    EXPECT_GT(TotalPowerService::GetItemPower(item), 0) << item.id;
    // at(0) throws on an empty cost list, so this also demands at least one cost entry.
    EXPECT_GT(InventoryService::GetItemUpgradeCost(item).at(0).value, 0.0f);
  }
  InventoryService::EquipItem(InventoryService::GetAllItems().back().uniqueID, true);
  EXPECT_GT(TotalPowerService::GetTotalPowerValue(), 1000);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u) << ::testing::PrintToString(Debug::Texts(LogType::Error));
  // The services go down while the locator and persistent data are still alive. Both are locals,
  // so the static Instance must be reset before they are freed, or it would dangle into the
  // fixture's teardown.
  own->DestroyAllServices();
  ServiceLocator::Instance = nullptr;
}

}  // namespace

namespace {

TEST_F(MetaContentTest, TheInventoryPreviewCanDressAndArmTheModelWithEveryItem) {
  using Core::Characters::Skins::SkinPartType;
  auto* inventory = Load<InventoryService>("data/services/InventoryService");
  engine::GameObject* screen = ContentLoader::LoadPrefab("prefabs/ui/inventory/InventoryScreen");
  ASSERT_TRUE(inventory && inventory->inventoryData && screen);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u) << ::testing::PrintToString(Debug::Texts(LogType::Error));
  auto* looks = screen->GetComponentInChildren<InventoryCharacterPreview>(true);
  auto* weapons = screen->GetComponentInChildren<InventoryWeaponPreview>(true);
  auto* rotate = screen->GetComponentInChildren<Core::InventorySystem::Inventory::UI::InventoryPreviewRotateHelper>(true);
  ASSERT_TRUE(looks && weapons && rotate);
  // Checked after the components themselves, since these are references wired inside them.
  ASSERT_TRUE(looks->skinHolder && weapons->weaponParent && weapons->animationPlayer && rotate->objectToRotate);
  // The rotate helper must turn the very object that carries the character preview.
  EXPECT_EQ(rotate->objectToRotate.Get(), looks->transform());

  std::set<SkinPartType> defaults;
  for (const auto& part : looks->defaultSkinParts) {
    EXPECT_NE(part.mesh, nullptr);
    defaults.insert(part.type);
  }
  std::set<SkinPartType> slots;
  // A slot without a renderer cannot show a mesh, so it does not count as a slot.
  for (const auto& slot : looks->skinHolder->partsSlots)
    if (slot.skinnedMeshRenderer) slots.insert(slot.type);

  // Each armour slot dresses its own body part.
  const std::map<InventoryItemType, SkinPartType> partOf = {
      {InventoryItemType::Head, SkinPartType::Head},   {InventoryItemType::Body, SkinPartType::Body},
      {InventoryItemType::Hands, SkinPartType::Hands}, {InventoryItemType::Legs, SkinPartType::Legs},
      {InventoryItemType::Shoulders, SkinPartType::Shoulders}, {InventoryItemType::Boots, SkinPartType::Boots}};
  for (const InventoryItemData* item : inventory->inventoryData->allItemsData) {
    SCOPED_TRACE(item->id);
    // Weapons are shown through a prefab instead of a body part. The continue also keeps them away
    // from partOf, which has no weapon entry and whose at() would throw.
    if (item->type == InventoryItemType::Weapon) {
      EXPECT_TRUE(item->isWeaponSkin);
      EXPECT_NE(item->inventoryWeaponPrefab, nullptr);
      EXPECT_FALSE(item->isSkinPart);
      continue;
    }
    EXPECT_FALSE(item->isWeaponSkin);
    // Armour without a skin part is allowed and has nothing more to check.
    if (!item->isSkinPart) continue;
    EXPECT_EQ(item->skinPartData.type, partOf.at(item->type));
    EXPECT_NE(item->skinPartData.mesh, nullptr);
    // A head item that dresses the Head part, for example, needs Head among both the default parts
    // and the rendered slots.
    EXPECT_TRUE(defaults.contains(item->skinPartData.type));
    EXPECT_TRUE(slots.contains(item->skinPartData.type));
  }
}

}  // namespace
