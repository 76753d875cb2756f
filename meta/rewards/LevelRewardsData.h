#pragma once
// The reward of one level end: the currency amounts (before the screen's outcome and ad
// multipliers) and the equipment items (unstored copies; the inventory gives them their
// uniqueIDs when they are added).
#include <vector>

#include "meta/currencies/Consumable.h"
#include "meta/inventory/InventoryItem.h"

class LevelRewardsData {
 public:
  std::vector<Consumable> resources;
  std::vector<Core::InventorySystem::Inventory::InventoryItem> items;

  template <class V>
  void Fields(V& v) {
    v("resources", resources);
    v("items", items);
  }
};
