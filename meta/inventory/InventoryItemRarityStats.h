#pragma once
// Which stat the rarity bonus of one main rarity raises for an item.
#include "combat/stats/StatType.h"
#include "core/generation/InventoryRarity.h"

namespace Core::InventorySystem::Inventory {

struct InventoryItemRarityStats {
  /// A main rarity.
  InventoryRarity rarity = InventoryRarity::None;
  Core::Stats::StatType statType = Core::Stats::StatType::None;

  template <class V>
  void Fields(V& v) {
    v("rarity", rarity);
    v("statType", statType);
  }
};

}  // namespace Core::InventorySystem::Inventory
