/*
 * Fills the equipment slots through a factory and passes their clicks on as item ids while
 * enabled. Slots are subscribed only in OnEnable, so one added to slotsViews later stays unheard
 * until the next enable.
 */
#include "meta/inventory/ui/InventoryItemsSlotsLayout.h"

#include "meta/inventory/ui/InventorySlotViewFactory.h"

namespace Core::InventorySystem::Inventory::UI {

void InventoryItemsSlotsLayout::Redraw() { InventorySlotViewFactory(itemViewPrefab).Create(slotsViews); }

void InventoryItemsSlotsLayout::OnEnable() {
  for (const auto& slot : slotsViews)
    if (InventoryItemSlotView* s = slot.Get())
      selections += s->OnSelected.Subscribe([this](InventoryItemSlotView* view) {
        const std::string id = view->UniqueID();
        OnItemSlotSelected(id);
      });
}

void InventoryItemsSlotsLayout::OnDisable() { selections.Reset(); }

}  // namespace Core::InventorySystem::Inventory::UI
