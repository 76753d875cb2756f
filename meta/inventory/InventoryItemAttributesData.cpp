/*
 * Reduces the rarity to its main one before searching, so the authored list needs entries for main
 * rarities only.
 */
#include "meta/inventory/InventoryItemAttributesData.h"

#include "meta/inventory/InventoryRarityData.h"

namespace Core::InventorySystem::Inventory {

Core::Stats::StatType InventoryItemAttributesData::GetRarityStat(InventoryRarity rarity) const {
  const InventoryRarity main = InventoryRarityData::ConvertSubRarityToRarity(rarity);
  // Without this exit, an entry left at its default rarity None would match.
  if (main == InventoryRarity::None) return Core::Stats::StatType::None;
  for (const InventoryItemRarityStats& entry : rarityStats)
    if (entry.rarity == main) return entry.statType;
  return Core::Stats::StatType::None;
}

}  // namespace Core::InventorySystem::Inventory
