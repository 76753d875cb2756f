#pragma once
// The candidate list of the merge screen for one type tab: every stored item (equipped ones
// too) of the tab's types, ordered by numeric rarity value descending, then level descending,
// then stored order (both sorts stable; Legendary, value 5, comes after Epic_1 to Epic_3). The
// item cards built from it come with the merge screen.
#include <vector>

#include "meta/inventory/InventoryItem.h"

namespace Core::InventorySystem::Craft {

class InventoryMergeItemViewFactory {
 public:
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;
  using InventoryItemType = Core::InventorySystem::Inventory::InventoryItemType;

  /// The candidates in card order: a copy of the stored list, filtered, then SortItemsByRarity,
  /// then SortItemsByLevel.
  static std::vector<InventoryItem> GetCandidates(InventoryItemType filterType);

  /// None keeps all; Equipment keeps the six armour types; any other value keeps that type.
  static std::vector<InventoryItem> FilterItemsByType(const std::vector<InventoryItem>& items, InventoryItemType filterType);
  /// Stable, highest level first. (The two sort names are swapped against what they sort by;
  /// the merge screen calls them by these names.)
  static void SortItemsByRarity(std::vector<InventoryItem>& items);
  /// Stable, highest numeric rarity value first.
  static void SortItemsByLevel(std::vector<InventoryItem>& items);
};

}  // namespace Core::InventorySystem::Craft
