#pragma once
// Adds the equipped items' stat modifiers to an actor's stats; the constructor does the whole
// work and nothing is kept.
//
// For every equipped item, in the inventory's order: first its rarity modifiers, walking the
// ladder orders 0 up to the item's own and taking each main rarity once (an Epic_2 item takes
// Common, Uncommon, Rare and Epic; a Legendary_3 item Legendary as well), each the configured
// modifier of the item's stat for that rarity (none is skipped); then its level modifier for its
// main stat (a Flat value times the level; any other type (value - 1) times the level plus 1).
// Every modifier is added in that order with AddModifier, so a stat the actor lacks is made at
// base 0 first. Duplicates count: two equal items both contribute. An item without a catalogue
// entry is logged and contributes nothing.
#include <vector>

#include "combat/player/IInventoryItemsStats.h"
#include "combat/stats/IStatsProvider.h"

namespace Core::Characters {

class ActorInventoryItemsProvider {
 public:
  using StatModifier = Core::Stats::Modifiers::StatModifier;

  /// Adds the modifiers that `source` (IInventoryItemsStats::Instance by default) gives.
  explicit ActorInventoryItemsProvider(Core::Stats::IStatsProvider* statsProvider);
  ActorInventoryItemsProvider(Core::Stats::IStatsProvider* statsProvider, IInventoryItemsStats* source);

  /// The modifiers of the equipped items, in the order they are added.
  static std::vector<StatModifier> CollectModifiers(IInventoryItemsStats& source);
};

}  // namespace Core::Characters
