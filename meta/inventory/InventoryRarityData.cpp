/*
 * Places rarities on a fixed ladder and answers from it which one is higher, next, highest or
 * main. The methods search two constant lists that are built at first use. They rely on the ladder
 * list being sorted by order: the first entry above an order is the next rung, and the last entry
 * is the top.
 */
#include "meta/inventory/InventoryRarityData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Core::InventorySystem::Inventory {

const std::vector<InventoryRarity>& InventoryRarityData::UniqueRarities() {
  static const std::vector<InventoryRarity> list{InventoryRarity::Common, InventoryRarity::Uncommon,
                                                 InventoryRarity::Rare, InventoryRarity::Epic,
                                                 InventoryRarity::Legendary};
  return list;
}

const std::vector<std::pair<InventoryRarity, int>>& InventoryRarityData::OrderMap() {
  using R = InventoryRarity;
  static const std::vector<std::pair<InventoryRarity, int>> map{
      {R::Common, 1},       {R::Uncommon, 2},     {R::Rare, 3},         {R::Epic, 4},         {R::Epic_1, 5},
      {R::Epic_2, 6},       {R::Epic_3, 7},       {R::Legendary, 8},    {R::Legendary_1, 9},  {R::Legendary_2, 10},
      {R::Legendary_3, 11}, {R::Legendary_4, 12}, {R::Mythical, 13},
  };
  return map;
}

bool InventoryRarityData::IsOnLadder(InventoryRarity rarity) {
  const auto& map = OrderMap();
  return std::any_of(map.begin(), map.end(), [rarity](const auto& e) { return e.first == rarity; });
}

int InventoryRarityData::GetOrder(InventoryRarity rarity) {
  for (const auto& [r, order] : OrderMap())
    if (r == rarity) return order;
  throw std::out_of_range("InventoryRarityData: rarity " + std::to_string(static_cast<int>(rarity)) +
                          " is not on the rarity ladder.");
}

InventoryRarity InventoryRarityData::GetRarity(int order) {
  for (const auto& [r, o] : OrderMap())
    if (o == order) return r;
  // Order 14, one above Mythical, ends up here.
  return InventoryRarity::None;
}

InventoryRarity InventoryRarityData::GetNextRarity(InventoryRarity rarity) {
  // Checked first because GetOrder throws for a rarity without a rung.
  if (!IsOnLadder(rarity)) return InventoryRarity::None;
  const int order = GetOrder(rarity);
  for (const auto& [r, o] : OrderMap())
    if (o > order) return r;
  return InventoryRarity::None;
}

InventoryRarity InventoryRarityData::GetMaxRarity() { return OrderMap().back().first; }

bool InventoryRarityData::IsSubRarity(InventoryRarity rarity) {
  const auto& main = UniqueRarities();
  return std::find(main.begin(), main.end(), rarity) == main.end();
}

InventoryRarity InventoryRarityData::ConvertSubRarityToRarity(InventoryRarity rarity) {
  // Steps down the ladder until a main rarity is reached; a rarity off the ladder (None) has no
  // rung to step from.
  while (IsSubRarity(rarity)) {
    if (!IsOnLadder(rarity)) return InventoryRarity::None;
    // Orders have no gaps, so minus 1 is the rung below: Epic_3 goes 7, 6, 5, 4 and ends at Epic,
    // while Mythical goes from 13 down to 8, Legendary. The walk stops at Common, order 1, at the
    // latest, since that is a main rarity.
    rarity = GetRarity(GetOrder(rarity) - 1);
  }
  return rarity;
}

}  // namespace Core::InventorySystem::Inventory
