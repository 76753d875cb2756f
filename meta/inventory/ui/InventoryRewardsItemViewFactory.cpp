/*
 * Builds cards straight from the item values it is given, with no lookup by uniqueID, so an item
 * outside the inventory works. The list overload calls the single-card one for each entry and
 * collects the cards that were made.
 */
#include "meta/inventory/ui/InventoryRewardsItemViewFactory.h"

#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryItemViewBuilder.h"
#include "meta/power/TotalPowerService.h"
#include "platform/engine/Debug.h"
#include "platform/pool/ObjectPool.h"

namespace Core::InventorySystem::Inventory::UI {

InventoryItemView* InventoryRewardsItemViewFactory::Create(const InventoryItem& item, engine::Transform* parent) const {
  const InventoryItemData* data = InventoryService::GetItemData(item);
  // Both tests come before Spawn, so no card is taken from the pool for an item that cannot be
  // drawn.
  if (data == nullptr || itemViewPrefab == nullptr) {
    engine::Debug::LogError("InventoryRewardsItemViewFactory: no card for item id '" + item.id + "'.");
    return nullptr;
  }
  InventoryItemView* view = pool::ObjectPool::Spawn(itemViewPrefab, parent);
  InventoryItemViewBuilder()
      .Construct(view)
      .SetItem(item.uniqueID)
      .SetIcon(data->icon)
      .WithLevel(true)
      .SetLevel(item.level)
      .WithPower(true)
      .SetPower(TotalPowerService::GetItemPower(item))
      .SetIndicator(false)
      .SetRarity(item.rarity)
      .SetEquipped(false)
      .SetUpgradeMarker(false)
      .SetOverlay(false)
      .SetLocked(false)
      .SetCheckmark(false)
      .SetSelectButton(false)
      .ResetScale();
  return view;
}

std::vector<InventoryItemView*> InventoryRewardsItemViewFactory::Create(const std::vector<InventoryItem>& items,
                                                                        engine::Transform* parent) const {
  // Walking a copy keeps the loop valid even if the caller's vector changes while cards are
  // spawned.
  const std::vector<InventoryItem> list = items;
  std::vector<InventoryItemView*> views;
  // An item without a card is skipped, so the result may be shorter than the input.
  for (const InventoryItem& item : list)
    if (InventoryItemView* v = Create(item, parent)) views.push_back(v);
  return views;
}

}  // namespace Core::InventorySystem::Inventory::UI
