/*
 * Builds one display-only card from a stored item: look up the item and its data, spawn, then
 * write every part through the builder. It does not ask whether the item is new, so the upgrade
 * mark depends on CanUpgradeItem alone.
 */
#include "meta/inventory/ui/InventoryItemViewSimpleFactory.h"

#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryItemViewBuilder.h"
#include "meta/power/TotalPowerService.h"
#include "platform/engine/Debug.h"
#include "platform/pool/ObjectPool.h"

namespace Core::InventorySystem::Inventory::UI {

InventoryItemView* InventoryItemViewSimpleFactory::Create(const std::string& uniqueID, engine::Transform* parent) const {
  const InventoryItem* item = InventoryService::GetItem(uniqueID);
  const InventoryItemData* data = item ? InventoryService::GetItemData(*item) : nullptr;
  // Runs before Spawn, so a failed call leaves nothing to return to the pool.
  if (item == nullptr || data == nullptr || itemViewPrefab == nullptr) {
    engine::Debug::LogError("InventoryItemViewSimpleFactory: no card for item '" + uniqueID + "'.");
    return nullptr;
  }
  InventoryItemView* view = pool::ObjectPool::Spawn(itemViewPrefab, parent);
  // The false values matter as much as the true ones: they clear marks left by a reused card's
  // last item.
  InventoryItemViewBuilder()
      .Construct(view)
      .SetItem(item->uniqueID)
      .SetIcon(data->icon)
      .WithLevel(true)
      .SetLevel(item->level)
      .WithPower(true)
      .SetPower(TotalPowerService::GetItemPower(*item))
      .SetIndicator(false)
      .SetRarity(item->rarity)
      .SetEquipped(false)
      .SetUpgradeMarker(InventoryService::CanUpgradeItem(*item))
      .SetOverlay(false)
      .SetLocked(false)
      .SetCheckmark(false)
      .SetSelectButton(false)
      .ResetScale();
  return view;
}

}  // namespace Core::InventorySystem::Inventory::UI
