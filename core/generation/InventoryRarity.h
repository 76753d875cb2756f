#pragma once
// The rarity of an equipment item. The numbers are what saved, content and remote data carry;
// the order in which the rungs are climbed (Legendary, 5, comes after Epic_3, 8) belongs to the
// meta game's rarity ladder. Declared here because the rarity generator draws these values.

namespace Core::InventorySystem::Inventory {

enum class InventoryRarity : int {
  None = 0,
  Common = 1,
  Uncommon = 2,
  Rare = 3,
  Epic = 4,
  Legendary = 5,
  Epic_1 = 6,
  Epic_2 = 7,
  Epic_3 = 8,
  Legendary_1 = 9,
  Legendary_2 = 10,
  Legendary_3 = 11,
  Legendary_4 = 12,
  Mythical = 13,
};

}  // namespace Core::InventorySystem::Inventory
