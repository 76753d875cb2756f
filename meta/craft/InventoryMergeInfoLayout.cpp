/*
 * Compares the first item of a merge with its result and writes the gains into the text fields.
 * Redraw fills the texts and then switches the object lists, or falls back to Clear when there is
 * nothing to compare. The added and removed lists are set opposite ways each time.
 */
#include "meta/craft/InventoryMergeInfoLayout.h"

#include "combat/stats/AllStatsInfo.h"
#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/InventoryService.h"

namespace Core::InventorySystem::Craft {

using Core::InventorySystem::Inventory::InventoryRarityData;
using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::UI::SetPartsActive;

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->text = value;
}
}  // namespace

// Only switches objects; the texts keep their last values until the next Redraw fills them.
void InventoryMergeInfoLayout::Clear() {
  SetPartsActive(enableOnItemAdded, false);
  SetPartsActive(enableOnItemRemoved, true);
}

void InventoryMergeInfoLayout::SetItemTitle(const std::string& title) { SetText(itemNameText, title); }

void InventoryMergeInfoLayout::Redraw(const InventoryItem* resultItem, const std::vector<InventoryItem>& mergedItems) {
  if (mergedItems.empty() || resultItem == nullptr) {
    Clear();
    return;
  }
  const InventoryItem first = mergedItems.front();
  const InventoryItem result = *resultItem;
  const auto* data = InventoryService::GetItemData(first);
  SetItemTitle(data ? data->title : "");
  SetText(oldMaxLevelText, std::to_string(InventoryService::GetItemMaxLevel(first.rarity)));
  SetText(newMaxLevelText, std::to_string(InventoryService::GetItemMaxLevel(result.rarity)));
  // The stat is taken from the first item's own data, but at the result's rarity.
  const Core::Stats::Modifiers::StatModifier* bonus =
      data ? InventoryService::GetItemRarityStatsModifier(data->attributes.GetRarityStat(result.rarity), result.rarity)
           : nullptr;
  // Stays null when there is no bonus, and both texts are then blanked instead of keeping those of
  // an earlier merge.
  const StatInfoData* info = nullptr;
  if (bonus != nullptr) AllStatsInfo::TryGetData(bonus->statType, info);
  SetText(statInfoText, info ? info->statName : "");
  SetText(statValueText, info ? info->GetStatModifierInfo(*bonus) : "");
  SetPartsActive(enableOnItemAdded, true);
  SetPartsActive(enableOnItemRemoved, false);
  SetPartsActive(disableOnSubrarity, !InventoryRarityData::IsSubRarity(result.rarity));
}

}  // namespace Core::InventorySystem::Craft
