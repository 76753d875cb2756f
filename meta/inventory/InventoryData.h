#pragma once
// The item catalogue: every item entry, every item type entry and the two tuning tables. The
// lookup tables by id and by type are shared by the whole process and built by Initialize, which
// the inventory service runs once when it is created. A second entry with the same id or type
// is a content error, logged, and the first entry is kept. A missing tuning table is logged and
// an empty one stands in.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItemData.h"
#include "meta/inventory/InventoryItemTypeData.h"
#include "meta/inventory/InventoryItemsCostData.h"
#include "meta/inventory/InventoryItemsUpgradesData.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/DataAsset.h"

namespace Core::InventorySystem::Inventory {

class InventoryData : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryData";

  std::vector<InventoryItemData*> allItemsData;
  std::vector<InventoryItemTypeData*> allItemsTypesData;
  InventoryItemsCostData* itemsCostData = nullptr;
  InventoryItemsUpgradesData* itemsUpgradesData = nullptr;

  static inline std::map<std::string, InventoryItemData*> itemsDataByID;
  static inline std::map<InventoryItemType, InventoryItemTypeData*> itemsTypesDataByKey;

  /// CreateDataDictionaries, then the cost table's remote overlay and the upgrade table's
  /// initialisation, in that order.
  void Initialize();
  void CreateDataDictionaries();

  /// The entry with that id, or null.
  static InventoryItemData* GetItemData(const std::string& id);
  /// The entry of that type, or null.
  static InventoryItemTypeData* GetItemTypeData(InventoryItemType type);

  InventoryItemsCostData& ItemsCostData();
  InventoryItemsUpgradesData& ItemsUpgradesData();
  const InventoryItemsCostData& ItemsCostData() const;
  const InventoryItemsUpgradesData& ItemsUpgradesData() const;

  template <class V>
  void Fields(V& v) {
    v("allItemsData", allItemsData);
    v("allItemsTypesData", allItemsTypesData);
    v("itemsCostData", itemsCostData);
    v("itemsUpgradesData", itemsUpgradesData);
  }

 private:
  // Stand-ins for missing tables, so lookups answer (with the tables' own error lines).
  InventoryItemsCostData emptyCost;
  InventoryItemsUpgradesData emptyUpgrades;
};

}  // namespace Core::InventorySystem::Inventory
