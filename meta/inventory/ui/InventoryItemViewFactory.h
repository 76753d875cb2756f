#pragma once
// The inventory's own cards (the grid, the recycle panel, the merge-complete pop-up), taken from
// the object pool: the item's icon, level, power and rarity, the new mark while the item is new,
// the equipped mark, the upgrade mark when it can be upgraded and is not new, no overlay, lock
// or checkmark, and the select button.
//
// The grid list: the stored items that are not equipped, of the filter's types (None: all;
// Equipment: the six armour types; any other: that type), by numeric rarity value descending,
// then level descending, then stored order (two stable sorts). A plain Legendary (5) comes after
// Epic_1 to Epic_3 (6 to 8).
#include <string>
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/InventoryItemType.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "platform/engine/Transform.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryItemViewFactory {
 public:
  explicit InventoryItemViewFactory(const InventoryItemView* prefab) : itemViewPrefab(prefab) {}

  /// Null, with an error line, for an id that is not stored or a missing template.
  InventoryItemView* Create(const std::string& uniqueID, engine::Transform* parent) const;
  /// One card per item of GetItems(filterType), in that order.
  std::vector<InventoryItemView*> Create(InventoryItemType filterType, engine::Transform* parent) const;

  /// The grid's items in card order.
  static std::vector<InventoryItem> GetItems(InventoryItemType filterType);

 private:
  const InventoryItemView* itemViewPrefab;
};

}  // namespace Core::InventorySystem::Inventory::UI
