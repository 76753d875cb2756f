/*
 * Fills one row of the rarity ladder, setting its bonus texts and its lock state independently of
 * each other.
 */
#include "meta/inventory/ui/InventoryItemRarityBar.h"

#include "combat/stats/AllStatsInfo.h"

namespace Core::InventorySystem::Inventory::UI {

void InventoryItemRarityBar::SetStats(const Core::Stats::Modifiers::StatModifier* statModifier) {
  const StatInfoData* info = nullptr;
  // A null modifier skips the lookup and leaves info null, which also keeps the dereference below
  // from being reached.
  if (statModifier != nullptr) AllStatsInfo::TryGetData(statModifier->statType, info);
  if (engine::Text* t = attributeInfo.Get()) t->text = info ? info->statName : "";
  if (engine::Text* t = attributeValue.Get()) t->text = info ? info->GetStatModifierInfo(*statModifier) : "";
}

void InventoryItemRarityBar::SetUnlock(bool isUnlocked) {
  unlocked = isUnlocked;
  if (isUnlocked) {
    SetPartsActive(enableOnUnlock, true);
    SetPartsActive(enableOnLock, false);
  } else {
    SetPartsActive(enableOnLock, true);
    SetPartsActive(enableOnUnlock, false);
  }
}

}  // namespace Core::InventorySystem::Inventory::UI
