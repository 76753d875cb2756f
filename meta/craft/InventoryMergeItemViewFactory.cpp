#include "meta/craft/InventoryMergeItemViewFactory.h"

#include <algorithm>

#include "meta/inventory/InventoryService.h"

namespace Core::InventorySystem::Craft {

using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::IsArmourType;

std::vector<InventoryMergeItemViewFactory::InventoryItem> InventoryMergeItemViewFactory::GetCandidates(
    InventoryItemType filterType) {
  std::vector<InventoryItem> items = FilterItemsByType(InventoryService::GetAllItems(), filterType);
  SortItemsByRarity(items);
  SortItemsByLevel(items);
  return items;
}

std::vector<InventoryMergeItemViewFactory::InventoryItem> InventoryMergeItemViewFactory::FilterItemsByType(
    const std::vector<InventoryItem>& items, InventoryItemType filterType) {
  std::vector<InventoryItem> kept;
  for (const InventoryItem& item : items) {
    const InventoryItemType type = item.itemType();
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
