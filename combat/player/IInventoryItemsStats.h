#pragma once
// What the player's stats need of the equipment inventory, which lives above the combat library
// (the meta game): the equipped items with the stat types their catalogue entries name, the
// rarity ladder, and the configured rarity and level modifiers. The inventory side installs its
// implementation in Instance when its service is created and removes it when the service ends;
// without one the player gets no item modifiers.
#include <optional>
#include <utility>
#include <vector>

#include "combat/stats/StatModifier.h"
#include "combat/stats/StatType.h"
#include "core/generation/InventoryRarity.h"

namespace Core::Characters {

using Core::InventorySystem::Inventory::InventoryRarity;

class IInventoryItemsStats {
 public:
  using StatModifier = Core::Stats::Modifiers::StatModifier;
  using StatType = Core::Stats::StatType;

  /// One equipped item as the stats see it.
  struct EquippedItem {
    /// Whether the item has a catalogue entry (the fields below are read from it).
    bool hasData = false;
    InventoryRarity rarity = InventoryRarity::Common;
    int level = 1;
    /// The entry's main stat type (the one its level improves).
    StatType statType = StatType::None;
    /// The entry's stat type per rarity, as listed (a rarity not listed has none).
    std::vector<std::pair<InventoryRarity, StatType>> rarityStats;

    /// The stat type listed for `r`, None when the entry lists none.
    StatType GetRarityStat(InventoryRarity r) const {
      for (const auto& [rarity, type] : rarityStats)
        if (rarity == r) return type;
      return StatType::None;
    }
  };

  virtual ~IInventoryItemsStats() = default;
  /// The equipped items, in the order the inventory keeps them.
  virtual std::vector<EquippedItem> GetEquippedItems() = 0;
  /// The ladder order of a rarity (1 for Common ...); 0 for one not on the ladder.
  virtual int GetOrder(InventoryRarity rarity) = 0;
  /// The rarity of a ladder order; None for an order without one (0 among them).
  virtual InventoryRarity GetRarity(int order) = 0;
  /// The main rarities (Common, Uncommon, Rare, Epic, Legendary).
  virtual std::vector<InventoryRarity> UniqueRarities() = 0;
  /// The configured modifier of that stat type for that rarity; none when there is none.
  virtual std::optional<StatModifier> GetItemRarityStatsModifier(StatType statType, InventoryRarity rarity) = 0;
  /// A new modifier of the stat type's per-level modifier scaled to `itemLevel`.
  virtual StatModifier GetItemLevelStatsModifier(StatType statType, int itemLevel) = 0;

  static inline IInventoryItemsStats* Instance = nullptr;
};

}  // namespace Core::Characters
