#pragma once
// The rarity ladder. Rungs in climbing order: Common, Uncommon, Rare, Epic, Epic_1, Epic_2,
// Epic_3, Legendary, Legendary_1 to Legendary_4, Mythical (orders 1 to 13). The main rarities
// are Common, Uncommon, Rare, Epic and Legendary; every other rung counts as the nearest main
// rarity below it (Epic_n as Epic, Legendary_n and Mythical as Legendary). Every rarity step
// (merge result, rarity bonuses) goes by the ladder order, never by the numeric value.
#include <utility>
#include <vector>

#include "core/generation/InventoryRarity.h"

namespace Core::InventorySystem::Inventory {

class InventoryRarityData {
 public:
  /// The main rarities, in ladder order.
  static const std::vector<InventoryRarity>& UniqueRarities();
  /// Every rung with its order, in ladder order.
  static const std::vector<std::pair<InventoryRarity, int>>& OrderMap();

  /// The ladder order (1 to 13). A rarity not on the ladder (None, or a number outside the
  /// enumeration) is a programming error: throws std::out_of_range.
  static int GetOrder(InventoryRarity rarity);
  /// Whether the rarity is a rung of the ladder.
  static bool IsOnLadder(InventoryRarity rarity);
  /// The rung with that order; None for an order with no rung (0, or above 13).
  static InventoryRarity GetRarity(int order);
  /// The next rung up; None after Mythical (and for a rarity not on the ladder).
  static InventoryRarity GetNextRarity(InventoryRarity rarity);
  /// Mythical.
  static InventoryRarity GetMaxRarity();
  static const std::vector<InventoryRarity>& GetUniqueRarities() { return UniqueRarities(); }
  /// True for every rarity that is not a main rarity (None included).
  static bool IsSubRarity(InventoryRarity rarity);
  /// The main rarity a rung counts as: itself for a main rarity, the nearest main rarity below
  /// it otherwise; None for a rarity not on the ladder.
  static InventoryRarity ConvertSubRarityToRarity(InventoryRarity rarity);
};

}  // namespace Core::InventorySystem::Inventory
