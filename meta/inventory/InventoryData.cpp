/*
 * Indexes the authored item and type lists and gives access to the two tuning tables. The maps are
 * static, so the asset initialised last decides what lookups return for every instance, and before
 * any Initialize they return null. They hold the same plain pointers as the lists and own nothing,
 * so the assets must outlive them.
 */
#include "meta/inventory/InventoryData.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace Core::InventorySystem::Inventory {

void InventoryData::Initialize() {
  CreateDataDictionaries();
  if (itemsCostData == nullptr) engine::Debug::LogError("InventoryData " + name + ": no item cost table is set; upgrades are free.");
  if (itemsUpgradesData == nullptr)
    engine::Debug::LogError("InventoryData " + name + ": no item upgrade table is set; items cannot be upgraded.");
  ItemsCostData().Initialize();
  ItemsUpgradesData().Initialize();
}

// Clearing first makes a repeat call rebuild the maps instead of reporting every entry as a
// duplicate.
void InventoryData::CreateDataDictionaries() {
  itemsDataByID.clear();
  itemsTypesDataByKey.clear();
  for (InventoryItemData* item : allItemsData) {
    if (item == nullptr) continue;
    // emplace leaves an existing key alone and reports false. The later duplicate stays in
    // allItemsData but cannot be found by id.
    if (!itemsDataByID.emplace(item->id, item).second)
      engine::Debug::LogError(fmt::format("InventoryData {}: item id \"{}\" is listed twice; the first entry is used.", name, item->id));
  }
  for (InventoryItemTypeData* type : allItemsTypesData) {
    if (type == nullptr) continue;
    if (!itemsTypesDataByKey.emplace(type->type, type).second)
      engine::Debug::LogError(fmt::format("InventoryData {}: item type {} is listed twice; the first entry is used.", name,
                                          static_cast<int>(type->type)));
  }
}

InventoryItemData* InventoryData::GetItemData(const std::string& id) {
  auto it = itemsDataByID.find(id);
  return it == itemsDataByID.end() ? nullptr : it->second;
}

InventoryItemTypeData* InventoryData::GetItemTypeData(InventoryItemType type) {
  auto it = itemsTypesDataByKey.find(type);
  return it == itemsTypesDataByKey.end() ? nullptr : it->second;
}

InventoryItemsCostData& InventoryData::ItemsCostData() { return itemsCostData ? *itemsCostData : emptyCost; }
InventoryItemsUpgradesData& InventoryData::ItemsUpgradesData() {
  return itemsUpgradesData ? *itemsUpgradesData : emptyUpgrades;
}
const InventoryItemsCostData& InventoryData::ItemsCostData() const { return itemsCostData ? *itemsCostData : emptyCost; }
const InventoryItemsUpgradesData& InventoryData::ItemsUpgradesData() const {
  return itemsUpgradesData ? *itemsUpgradesData : emptyUpgrades;
}

}  // namespace Core::InventorySystem::Inventory
