#pragma once
// The stats an item raises: `statType` by its level, and one rarity stat per main rarity.
#include <vector>

#include "combat/stats/StatType.h"
#include "meta/inventory/InventoryItemRarityStats.h"

namespace Core::InventorySystem::Inventory {

struct InventoryItemAttributesData {
  /// The stat the item's level raises.
  Core::Stats::StatType statType = Core::Stats::StatType::None;
  std::vector<InventoryItemRarityStats> rarityStats;

  /// The stat of the first entry for the main rarity that `rarity` counts as; None when there is
  /// no such entry (or the rarity is not on the ladder).
  Core::Stats::StatType GetRarityStat(InventoryRarity rarity) const;

  template <class V>
  void Fields(V& v) {
    v("statType", statType);
    v("rarityStats", rarityStats);
  }
};

}  // namespace Core::InventorySystem::Inventory
