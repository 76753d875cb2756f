#pragma once
// The plain card of the item panel and the equipment slots, taken from the object pool: icon,
// level, power, rarity and the upgrade mark when the item can be upgraded; no new, equipped,
// overlay, lock or checkmark, and no select button.
#include <string>

#include "meta/inventory/ui/InventoryItemView.h"
#include "platform/engine/Transform.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryItemViewSimpleFactory {
 public:
  explicit InventoryItemViewSimpleFactory(const InventoryItemView* prefab) : itemViewPrefab(prefab) {}

  /// Null, with an error line, for an id that is not stored or a missing template.
  InventoryItemView* Create(const std::string& uniqueID, engine::Transform* parent) const;

 private:
  const InventoryItemView* itemViewPrefab;
};

}  // namespace Core::InventorySystem::Inventory::UI
