/*
 * Flattens the equipped items into one list of modifiers and adds them to the given stats. The
 * one-argument constructor reads Instance when it is called and delegates to the other, which does
 * nothing if either pointer is null. CollectModifiers needs no stats, so the list can be obtained
 * without changing an actor.
 */
#include "combat/player/ActorInventoryItemsProvider.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace Core::Characters {

ActorInventoryItemsProvider::ActorInventoryItemsProvider(Core::Stats::IStatsProvider* statsProvider)
    : ActorInventoryItemsProvider(statsProvider, IInventoryItemsStats::Instance) {}

ActorInventoryItemsProvider::ActorInventoryItemsProvider(Core::Stats::IStatsProvider* statsProvider,
                                                         IInventoryItemsStats* source) {
  if (statsProvider == nullptr || source == nullptr) return;
  // Everything is collected before the first modifier goes in: the stats' change events may
  // reach code that equips or reads items, and the list must stay the one read here.
  for (const StatModifier& modifier : CollectModifiers(*source)) statsProvider->AddModifier(modifier);
}

std::vector<ActorInventoryItemsProvider::StatModifier> ActorInventoryItemsProvider::CollectModifiers(
    IInventoryItemsStats& source) {
  std::vector<StatModifier> modifiers;
  const std::vector<InventoryRarity> unique = source.UniqueRarities();
  for (const IInventoryItemsStats::EquippedItem& item : source.GetEquippedItems()) {
    if (!item.hasData) {
      engine::Debug::LogError("An equipped item has no catalogue entry; it adds no stats.");
      continue;
    }
    std::vector<InventoryRarity> taken;
    const int top = source.GetOrder(item.rarity);
    // For a rarity off the ladder top is 0, so only order 0 is tried; it gives None, and the item
    // is left with its level modifier alone.
    for (int order = 0; order <= top; ++order) {
      const InventoryRarity r = source.GetRarity(order);
      if (r == InventoryRarity::None) continue;
      // An Epic_2 item takes Epic on the way up; the Epic_2 step itself is no main rarity and is
      // skipped.
      if (std::find(unique.begin(), unique.end(), r) == unique.end()) continue;
      if (std::find(taken.begin(), taken.end(), r) != taken.end()) continue;
      taken.push_back(r);
      // An empty result adds nothing, and the walk goes on to the next order.
      if (auto modifier = source.GetItemRarityStatsModifier(item.GetRarityStat(r), r)) modifiers.push_back(*modifier);
    }
    modifiers.push_back(source.GetItemLevelStatsModifier(item.statType, item.level));
  }
  return modifiers;
}

}  // namespace Core::Characters
