#include "meta/craft/InventoryMergeItemsLayout.h"

#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/InventoryService.h"

using namespace Core::InventorySystem::Inventory;

namespace {

InventoryItemType TypeOf(const InventoryItem& item) {
  const InventoryItemData* data = InventoryService::GetItemData(item);
  return data ? data->type : InventoryItemType::None;
}

}  // namespace

bool InventoryMergeItemsLayout::IsItemValidToMerge(const InventoryItem& item, const std::vector<InventoryItem>& mergedItems) {
  if (item.rarity == InventoryRarityData::GetMaxRarity()) return false;
  if (mergedItems.empty()) return true;
  if (mergedItems.size() >= static_cast<size_t>(InventoryService::MergeItemsCount)) return false;
  const InventoryItem& first = mergedItems.front();
  if (InventoryRarityData::IsSubRarity(first.rarity)) {
    return item.rarity == InventoryRarityData::ConvertSubRarityToRarity(first.rarity) && TypeOf(item) == TypeOf(first);
  }
  return item.rarity == first.rarity && item.id == first.id;
}
