#pragma once
// The hand-merge rule: whether a stored item that is not selected yet may join the selection.
// A merge is three copies of one item id at one main rarity, or one sub-rarity item (Epic_1 to
// Epic_3, Legendary_1 to Legendary_4) followed by two items of its main rarity and its type.
// Mythical items never merge. (The candidate grid of the merge screen comes with that screen.)
#include <vector>

#include "meta/inventory/InventoryItem.h"

class InventoryMergeItemsLayout {
 public:
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;

  static bool IsItemValidToMerge(const InventoryItem& item, const std::vector<InventoryItem>& mergedItems);
};
