/*
 * Redraws the rarity block for one item, comparing the item's place on the ladder with that of
 * each row.
 */
#include "meta/inventory/ui/InventoryItemRarityLayout.h"

#include <algorithm>

#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/InventoryService.h"

using namespace Core::InventorySystem::Inventory;

void InventoryItemRarityLayout::Redraw(const std::string& uniqueID) {
  const InventoryItem* stored = InventoryService::GetItem(uniqueID);
  const InventoryItemData* data = stored ? InventoryService::GetItemData(*stored) : nullptr;
  if (stored == nullptr || data == nullptr) return;
  const InventoryItem item = *stored;
  // An item off the ladder counts as order 0. With an item order of 3, rows of order 2 and 3
  // unlock and a row of order 4 stays locked.
  const int order = InventoryRarityData::IsOnLadder(item.rarity) ? InventoryRarityData::GetOrder(item.rarity) : 0;
  for (const auto& bar : rarityBars) {
    InventoryItemRarityBar* b = bar.Get();
    if (b == nullptr) continue;
    const bool onLadder = InventoryRarityData::IsOnLadder(b->Rarity());
    // A row whose rarity is off the ladder stays locked, and its order is not asked for.
    b->SetUnlock(onLadder && order >= InventoryRarityData::GetOrder(b->Rarity()));
    const auto stat = data->attributes.GetRarityStat(b->Rarity());
    b->SetStats(InventoryService::GetItemRarityStatsModifier(stat, b->Rarity()));
  }
  auto it = std::find_if(rarityData.begin(), rarityData.end(),
                         [&](const RarityData& d) { return d.itemRarity == item.rarity; });
  if (engine::Text* t = rarityText.Get()) {
    t->text = it == rarityData.end() ? "" : it->rarityTitle;
    // Without a matching entry the title is emptied and the colour is left alone.
    if (it != rarityData.end()) t->color = it->rarityTextColor;
  }
}
