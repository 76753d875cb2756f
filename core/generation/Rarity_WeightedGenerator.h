#pragma once
// The weighted generator over item rarities: the level-end rewards draw one rarity per reward
// item and the random lootbox drop one per lootbox item.
#include <string_view>

#include "core/generation/InventoryRarity.h"
#include "core/generation/WeightedGeneratorBase.h"

class Rarity_WeightedGenerator : public WeightedGeneratorBase<Core::InventorySystem::Inventory::InventoryRarity> {
 public:
  static constexpr std::string_view TypeName = "Rarity_WeightedGenerator";
};
