#pragma once
// The candidate list of the merge screen for one type tab: every stored item (equipped ones
// too) of the tab's types, ordered by numeric rarity value descending, then level descending,
// then stored order (both sorts stable; Legendary, value 5, comes after Epic_1 to Epic_3).
// Create builds the cards from the object pool as free candidates: icon, level, power, rarity,
// the equipped mark, the upgrade mark, no new mark, overlay, lock or checkmark, clickable.
#include <string>
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "platform/engine/Transform.h"

namespace Core::InventorySystem::Craft {

class InventoryMergeItemViewFactory {
 public:
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;
  using InventoryItemType = Core::InventorySystem::Inventory::InventoryItemType;
  using InventoryItemView = Core::InventorySystem::Inventory::UI::InventoryItemView;

  explicit InventoryMergeItemViewFactory(const InventoryItemView* prefab = nullptr) : itemViewPrefab(prefab) {}

  /// A free candidate card for the stored item; null, with an error line, when it cannot be made.
  InventoryItemView* Create(const std::string& uniqueID, engine::Transform* parent) const;
  /// One card per candidate, in candidate order.
  std::vector<InventoryItemView*> Create(InventoryItemType filterType, engine::Transform* parent) const;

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

 private:
  const InventoryItemView* itemViewPrefab;
};

}  // namespace Core::InventorySystem::Craft
