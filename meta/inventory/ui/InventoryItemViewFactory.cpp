/*
 * Builds cards for stored items, either one by id or a whole filtered and sorted list. The list
 * overload takes its order from GetItems and hands each id to the single-card overload, which
 * looks the item up again, so the copies in the list serve only for filtering and order.
 */
#include "meta/inventory/ui/InventoryItemViewFactory.h"

#include <algorithm>

#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryItemViewBuilder.h"
#include "meta/power/TotalPowerService.h"
#include "platform/engine/Debug.h"
#include "platform/pool/ObjectPool.h"

namespace Core::InventorySystem::Inventory::UI {

InventoryItemView* InventoryItemViewFactory::Create(const std::string& uniqueID, engine::Transform* parent) const {
  const InventoryItem* item = InventoryService::GetItem(uniqueID);
  const InventoryItemData* data = item ? InventoryService::GetItemData(*item) : nullptr;
  // Tested before Spawn, so a failure takes no card from the pool.
  if (item == nullptr || data == nullptr || itemViewPrefab == nullptr) {
    engine::Debug::LogError("InventoryItemViewFactory: no card for item '" + uniqueID + "'.");
    return nullptr;
  }
  InventoryItemView* view = pool::ObjectPool::Spawn(itemViewPrefab, parent);
  const bool isNew = InventoryService::IsNewItem(uniqueID);
  // Marks that are off are written too, since a pooled card still carries its last values. An item
  // that is both new and upgradable shows only the new mark.
  InventoryItemViewBuilder()
      .Construct(view)
      .SetItem(item->uniqueID)
      .SetIcon(data->icon)
      .WithLevel(true)
      .SetLevel(item->level)
      .WithPower(true)
      .SetPower(TotalPowerService::GetItemPower(*item))
      .SetIndicator(isNew)
      .SetRarity(item->rarity)
      .SetEquipped(item->isEquipped)
      .SetUpgradeMarker(InventoryService::CanUpgradeItem(*item) && !isNew)
      .SetOverlay(false)
      .SetLocked(false)
      .SetCheckmark(false)
      .SetSelectButton(true)
      .ResetScale();
  return view;
}

std::vector<InventoryItemView*> InventoryItemViewFactory::Create(InventoryItemType filterType,
                                                                 engine::Transform* parent) const {
  std::vector<InventoryItemView*> views;
  // Items whose card could not be made are left out, so the result can be shorter than GetItems
  // and its indices need not match.
  for (const InventoryItem& item : GetItems(filterType))
    if (InventoryItemView* v = Create(item.uniqueID, parent)) views.push_back(v);
  return views;
}

std::vector<InventoryItem> InventoryItemViewFactory::GetItems(InventoryItemType filterType) {
  std::vector<InventoryItem> items;
  for (const InventoryItem& item : InventoryService::GetAllItems()) {
    if (InventoryService::HasEquippedItem(item.uniqueID)) continue;
    const InventoryItemType type = item.itemType();
    const bool keep = filterType == InventoryItemType::None ||
                      (filterType == InventoryItemType::Equipment ? IsArmourType(type) : type == filterType);
    if (keep) items.push_back(item);
  }
  // The less important key is sorted first, and the stable second sort keeps that order among
  // equal rarities. With (rarity 2, level 9), (5, 1) and (5, 4), the first pass gives levels 9, 4,
  // 1 and the second gives (5, 4), (5, 1), (2, 9). An unstable second sort would lose the level
  // order.
  std::stable_sort(items.begin(), items.end(), [](const InventoryItem& a, const InventoryItem& b) { return a.level > b.level; });
  std::stable_sort(items.begin(), items.end(), [](const InventoryItem& a, const InventoryItem& b) {
    return static_cast<int>(a.rarity) > static_cast<int>(b.rarity);
  });
  return items;
}

}  // namespace Core::InventorySystem::Inventory::UI
