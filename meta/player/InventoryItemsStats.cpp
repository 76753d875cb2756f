/*
 * Adapts the static inventory service and the rarity ladder to the interface through which combat
 * reads equipment. One function-local instance serves both Install and Uninstall, so its address
 * also tells whether the registered implementation is this one.
 */
#include "meta/player/InventoryItemsStats.h"

#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/InventoryService.h"

namespace Core::InventorySystem::Inventory {

namespace {
InventoryItemsStats& Shared() {
  static InventoryItemsStats instance;  // keeps no state: every call reads the service
  return instance;
}
}  // namespace

std::vector<InventoryItemsStats::EquippedItem> InventoryItemsStats::GetEquippedItems() {
  std::vector<EquippedItem> items;
  for (const InventoryItem& item : InventoryService::GetEquippedItems()) {
    EquippedItem entry;
    entry.rarity = item.rarity;
    entry.level = item.level;
    // An item without a catalogue entry is still listed with its rarity and level, but hasData is
    // not set and it gets no stat type or rarity stats.
    if (const InventoryItemData* data = InventoryService::GetItemData(item)) {
      entry.hasData = true;
      entry.statType = data->attributes.statType;
      // Covers every rarity that UniqueRarities returns, including those above the item's own;
      // nothing is filtered by the item's rarity here.
      for (InventoryRarity r : InventoryRarityData::UniqueRarities())
        entry.rarityStats.emplace_back(r, data->attributes.GetRarityStat(r));
    }
    items.push_back(std::move(entry));
  }
  return items;
}

int InventoryItemsStats::GetOrder(InventoryRarity rarity) {
  // Saved items off the ladder are set aside when the inventory starts; anything else reads 0.
  return InventoryRarityData::IsOnLadder(rarity) ? InventoryRarityData::GetOrder(rarity) : 0;
}

InventoryRarity InventoryItemsStats::GetRarity(int order) { return InventoryRarityData::GetRarity(order); }

std::vector<InventoryRarity> InventoryItemsStats::UniqueRarities() { return InventoryRarityData::UniqueRarities(); }

std::optional<InventoryItemsStats::StatModifier> InventoryItemsStats::GetItemRarityStatsModifier(StatType statType,
                                                                                                  InventoryRarity rarity) {
  // A null result means there is no such bonus and becomes an empty optional; otherwise the caller
  // gets a copy instead of a pointer into the service's data.
  if (const StatModifier* modifier = InventoryService::GetItemRarityStatsModifier(statType, rarity)) return *modifier;
  return std::nullopt;
}

InventoryItemsStats::StatModifier InventoryItemsStats::GetItemLevelStatsModifier(StatType statType, int itemLevel) {
  return InventoryService::GetItemLevelStatsModifier(statType, itemLevel);
}

void InventoryItemsStats::Install() { Core::Characters::IInventoryItemsStats::Instance = &Shared(); }

void InventoryItemsStats::Uninstall() {
  // Clears the pointer only while it still names this instance, so another implementation
  // registered since then stays in place.
  if (Core::Characters::IInventoryItemsStats::Instance == &Shared()) Core::Characters::IInventoryItemsStats::Instance = nullptr;
}

}  // namespace Core::InventorySystem::Inventory
