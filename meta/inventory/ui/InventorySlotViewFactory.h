#pragma once
// Fills the equipment slots from what is worn: every slot is emptied (its card destroyed), then
// the first equipped item of the slot's type gets a plain card (InventoryItemViewSimpleFactory)
// under the slot, the type's icon and the slot's item parts. A slot without an item keeps the
// type icon it has.
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/ui/InventoryItemSlotView.h"
#include "meta/inventory/ui/InventoryItemView.h"

namespace Core::InventorySystem::Inventory::UI {

class InventorySlotViewFactory {
 public:
  explicit InventorySlotViewFactory(const InventoryItemView* prefab) : itemViewPrefab(prefab) {}

  /// Redraws every slot in list order from one reading of the equipped items.
  void Create(const std::vector<engine::Ref<InventoryItemSlotView>>& slotsViews) const;
  InventoryItemSlotView* Redraw(InventoryItemSlotView* view, const std::vector<InventoryItem>& equippedItems) const;

 private:
  const InventoryItemView* itemViewPrefab;
};

}  // namespace Core::InventorySystem::Inventory::UI
