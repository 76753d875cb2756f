#pragma once
// Reward cards (the lootbox screen, the level-end rewards bar) for items that need not be
// stored: icon, level, power and rarity from the given item and its catalogue entry; no new,
// equipped, upgrade, overlay, lock or checkmark mark, and no select button. The new mark is
// switched off too, so a card reused from the pool never keeps a mark of its last use.
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "platform/engine/Transform.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryRewardsItemViewFactory {
 public:
  explicit InventoryRewardsItemViewFactory(const InventoryItemView* prefab) : itemViewPrefab(prefab) {}

  /// Null, with an error line, for an id the catalogue lacks or a missing template.
  InventoryItemView* Create(const InventoryItem& item, engine::Transform* parent) const;
  /// One card per item, in list order.
  std::vector<InventoryItemView*> Create(const std::vector<InventoryItem>& items, engine::Transform* parent) const;

 private:
  const InventoryItemView* itemViewPrefab;
};

}  // namespace Core::InventorySystem::Inventory::UI
