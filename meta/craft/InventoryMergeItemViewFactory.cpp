/*
 * Turns the stored inventory into the cards a player picks merge items from. The Create that takes
 * a filter asks GetCandidates for the filtered, sorted copies and passes each id to the Create
 * that takes an id, which reads the item again from InventoryService and fills a pooled card
 * through the builder. Nothing is kept between calls except the prefab pointer, which must be set
 * before a card can be made.
 */
#include "meta/craft/InventoryMergeItemViewFactory.h"

#include <algorithm>

#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryItemViewBuilder.h"
#include "meta/power/TotalPowerService.h"
#include "platform/engine/Debug.h"
#include "platform/pool/ObjectPool.h"

namespace Core::InventorySystem::Craft {

using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::IsArmourType;

std::vector<InventoryMergeItemViewFactory::InventoryItem> InventoryMergeItemViewFactory::GetCandidates(
    InventoryItemType filterType) {
  std::vector<InventoryItem> items = FilterItemsByType(InventoryService::GetAllItems(), filterType);
  // The minor key is sorted first, because the later stable pass keeps this order among equal
  // rarities. Items (rarity 2, level 1), (rarity 1, level 9), (rarity 2, level 5) leave this pass
  // as levels 9, 5, 1 and the next as 5, 1, 9; with the calls exchanged, level would become the
  // main key.
  SortItemsByRarity(items);
  SortItemsByLevel(items);
  return items;
}

InventoryMergeItemViewFactory::InventoryItemView* InventoryMergeItemViewFactory::Create(const std::string& uniqueID,
                                                                                     engine::Transform* parent) const {
  const InventoryItem* item = InventoryService::GetItem(uniqueID);
  // The item is tested before it is dereferenced, so an unknown id gives null data and reaches the
  // shared error exit below, before a card is taken from the pool.
  const auto* data = item ? InventoryService::GetItemData(*item) : nullptr;
  if (item == nullptr || data == nullptr || itemViewPrefab == nullptr) {
    engine::Debug::LogError("InventoryMergeItemViewFactory: no card for item '" + uniqueID + "'.");
    return nullptr;
  }
  InventoryItemView* view = pool::ObjectPool::Spawn(itemViewPrefab, parent);
  Core::InventorySystem::Inventory::UI::InventoryItemViewBuilder()
      .Construct(view)
      .SetItem(item->uniqueID)
      .SetIcon(data->icon)
      .WithLevel(true)
      .SetLevel(item->level)
      .WithPower(true)
      .SetPower(TotalPowerService::GetItemPower(*item))
      .SetIndicator(false)
      .SetRarity(item->rarity)
      .SetEquipped(item->isEquipped)
      .SetUpgradeMarker(InventoryService::CanUpgradeItem(*item))
      .SetOverlay(false)
      .SetLocked(false)
      .SetCheckmark(false)
      .SetSelectButton(true)
      .ResetScale();
  return view;
}

std::vector<InventoryMergeItemViewFactory::InventoryItemView*> InventoryMergeItemViewFactory::Create(
    InventoryItemType filterType, engine::Transform* parent) const {
  std::vector<InventoryItemView*> views;
  // A candidate whose card cannot be made is left out, so the result can be shorter than the
  // candidate list and must not be matched to it by index.
  for (const InventoryItem& item : GetCandidates(filterType))
    if (InventoryItemView* v = Create(item.uniqueID, parent)) views.push_back(v);
  return views;
}

std::vector<InventoryMergeItemViewFactory::InventoryItem> InventoryMergeItemViewFactory::FilterItemsByType(
    const std::vector<InventoryItem>& items, InventoryItemType filterType) {
  std::vector<InventoryItem> kept;
  for (const InventoryItem& item : items) {
    const InventoryItemType type = item.itemType();
    // Equipment stands for a group, so it is answered by IsArmourType and not by equality.
    const bool keep = filterType == InventoryItemType::None ||
                      (filterType == InventoryItemType::Equipment ? IsArmourType(type) : type == filterType);
    if (keep) kept.push_back(item);
  }
  return kept;
}

void InventoryMergeItemViewFactory::SortItemsByRarity(std::vector<InventoryItem>& items) {
  std::stable_sort(items.begin(), items.end(), [](const InventoryItem& a, const InventoryItem& b) { return a.level > b.level; });
}

void InventoryMergeItemViewFactory::SortItemsByLevel(std::vector<InventoryItem>& items) {
  std::stable_sort(items.begin(), items.end(), [](const InventoryItem& a, const InventoryItem& b) {
    return static_cast<int>(a.rarity) > static_cast<int>(b.rarity);
  });
}

}  // namespace Core::InventorySystem::Craft
