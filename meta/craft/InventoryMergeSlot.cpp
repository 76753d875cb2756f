/*
 * Switches one slot between a filled and an empty look and fills its card. AddItem and
 * SetEmptyItem both turn on the filled parts and then set the card's marks explicitly, since the
 * same card is reused and would otherwise keep the overlay or button state of its previous use.
 * RemoveItem only swaps the parts.
 */
#include "meta/craft/InventoryMergeSlot.h"

#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryItemViewBuilder.h"
#include "meta/power/TotalPowerService.h"

namespace Core::InventorySystem::Craft {

using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::UI::InventoryItemViewBuilder;
using Core::InventorySystem::Inventory::UI::SetPartsActive;

void InventoryMergeSlot::ShowFilledParts() {
  filled = true;
  SetPartsActive(enableOnItemAdded, true);
  SetPartsActive(enableOnItemRemoved, false);
}

void InventoryMergeSlot::AddItem(const InventoryItem& item) {
  ShowFilledParts();
  const auto* data = InventoryService::GetItemData(item);
  InventoryItemViewBuilder()
      .Construct(itemView.Get())
      .SetItem(item.uniqueID)
      .SetIcon(data ? data->icon : engine::Sprite())
      .WithLevel(true)
      .SetLevel(item.level)
      .WithPower(true)
      .SetPower(TotalPowerService::GetItemPower(item))
      .SetIndicator(false)
      .SetRarity(item.rarity)
      .SetEquipped(item.isEquipped)
      .SetUpgradeMarker(InventoryService::CanUpgradeItem(item))
      .SetOverlay(false)
      .SetLocked(false)
      .SetCheckmark(false)
      .SetSelectButton(true)
      .ResetScale();
}

// Counts as filled too, so IsFilled does not tell a real item from a required one. The select
// button is off because this card only shows a need and must not send a selection.
void InventoryMergeSlot::SetEmptyItem(const InventoryItem& item) {
  ShowFilledParts();
  const auto* data = InventoryService::GetItemData(item);
  InventoryItemViewBuilder()
      .Construct(itemView.Get())
      .SetItem(item.uniqueID)
      .SetIcon(data ? data->icon : engine::Sprite())
      .WithLevel(false)
      .WithPower(false)
      .SetIndicator(false)
      .SetRarity(item.rarity)
      .SetEquipped(false)
      .SetUpgradeMarker(false)
      .SetOverlay(true)
      .SetLocked(false)
      .SetCheckmark(false)
      .SetSelectButton(false)
      .ResetScale();
}

void InventoryMergeSlot::RemoveItem() {
  filled = false;
  SetPartsActive(enableOnItemAdded, false);
  SetPartsActive(enableOnItemRemoved, true);
}

}  // namespace Core::InventorySystem::Craft
