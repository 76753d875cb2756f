/*
 * Keeps a slot's stored id in step with its filled and empty parts, and turns button clicks into
 * OnSelected. The card under itemViewParent is neither created nor destroyed here.
 */
#include "meta/inventory/ui/InventoryItemSlotView.h"

#include "platform/engine/GameObject.h"
#include "platform/haptics/Haptics.h"

namespace Core::InventorySystem::Inventory::UI {

void InventoryItemSlotView::AddItem(const std::string& id) {
  uniqueID = id;
  SetPartsActive(enableOnItemAdded, true);
  SetPartsActive(enableOnItemRemoved, false);
}

void InventoryItemSlotView::RemoveItem() {
  // Clearing the id is what marks the slot as empty to readers of UniqueID.
  uniqueID = std::string();
  SetPartsActive(enableOnItemAdded, false);
  SetPartsActive(enableOnItemRemoved, true);
}

void InventoryItemSlotView::SetTypeIcon(const engine::Sprite& sprite) {
  if (engine::Image* i = typeIcon.Get()) i->sprite = sprite;
}

void InventoryItemSlotView::OnEnable() {
  if (engine::Button* b = selectButton.Get())
    click = b->onClick.Subscribe([this] {
      haptics::Haptics::MediumTap();
      OnSelected(this);
    });
}

void InventoryItemSlotView::OnDisable() { click.Reset(); }

}  // namespace Core::InventorySystem::Inventory::UI
