#pragma once
// The equipment inventory as the player's stats see it (combat's IInventoryItemsStats): the
// equipped items with their catalogue entries' stat types, the rarity ladder, and the items'
// upgrade tables, all read through InventoryService's static members at the moment of the call.
// The inventory service installs the one instance when it is created (Install) and removes it
// when it ends (Uninstall).
#include <optional>
#include <vector>

#include "combat/player/IInventoryItemsStats.h"

namespace Core::InventorySystem::Inventory {

class InventoryItemsStats : public Core::Characters::IInventoryItemsStats {
 public:
  std::vector<EquippedItem> GetEquippedItems() override;
  int GetOrder(InventoryRarity rarity) override;
  InventoryRarity GetRarity(int order) override;
  std::vector<InventoryRarity> UniqueRarities() override;
  std::optional<StatModifier> GetItemRarityStatsModifier(StatType statType, InventoryRarity rarity) override;
  StatModifier GetItemLevelStatsModifier(StatType statType, int itemLevel) override;

  static void Install();
  static void Uninstall();
};

}  // namespace Core::InventorySystem::Inventory
