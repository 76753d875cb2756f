/*
 * Picks which of three hints the merge screen shows from the number of selected items. Redraw
 * chooses the hint and Switch brings its parts forward; for one or two items the required-items
 * text is then composed from the first item. The inventory service supplies that item's type and
 * catalogue title, while the layout's own tables supply the wording for rarities and types.
 */
#include "meta/craft/InventoryMergeHintLayout.h"

#include <algorithm>

#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryTextFormat.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::InventorySystem::Craft {

using Core::InventorySystem::Inventory::InventoryRarityData;
using Core::InventorySystem::Inventory::InventoryService;
using Features::SimpleAnimation::SimpleAnimationExtensions;

void InventoryMergeHintLayout::Switch(const InventoryParts& shown) {
  for (const InventoryParts* parts : {&startItemHintParts, &requireItemsHintParts, &mergeItemsHintParts}) {
    // Compared by address, so the argument has to be one of the three members. A copy would match
    // none of them, and all three lists would be told to hide.
    if (parts == &shown) continue;
    for (const auto& p : *parts)
      if (engine::GameObject* go = p.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(go);
  }
  for (const auto& p : shown)
    if (engine::GameObject* go = p.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(go);
}

void InventoryMergeHintLayout::Redraw(const std::vector<InventoryItem>& mergedItems) {
  if (mergedItems.empty()) ShowStartItemHint();
  else if (mergedItems.size() > 2) ShowMergeItemHit();
  else ShowRequiredItemsHint(mergedItems.front(), static_cast<int>(mergedItems.size()));
}

void InventoryMergeHintLayout::ShowStartItemHint() { Switch(startItemHintParts); }

void InventoryMergeHintLayout::ShowMergeItemHit() { Switch(mergeItemsHintParts); }

void InventoryMergeHintLayout::ShowRequiredItemsHint(const InventoryItem& item, int itemsCount) {
  Switch(requireItemsHintParts);
  const bool sub = InventoryRarityData::IsSubRarity(item.rarity);
  // Only a rarity on the ladder is converted to its main rarity; one outside it is looked up as it
  // stands.
  const InventoryRarity main =
      InventoryRarityData::IsOnLadder(item.rarity) ? InventoryRarityData::ConvertSubRarityToRarity(item.rarity) : item.rarity;
  const auto* data = InventoryService::GetItemData(item);
  const InventoryItemType type = data ? data->type : InventoryItemType::None;
  auto r = std::find_if(rarityData.begin(), rarityData.end(), [&](const RarityData& d) { return d.rarity == main; });
  auto t = std::find_if(typeData.begin(), typeData.end(), [&](const TypeData& d) { return d.type == type; });
  const std::string rarityTitle = r == rarityData.end() ? "" : r->title;
  const std::string colour = r == rarityData.end() ? "" : r->textColorHash;
  const std::string what = sub ? (t == typeData.end() ? "" : t->title) : (data ? data->title : "");
  // Redraw passes counts of 1 or 2, so {0} reads "2" after the first pick and "1" after the
  // second. Both formats get the same four arguments in the same order.
  if (engine::Text* text = requireItemsText.Get())
    text->text = Core::InventorySystem::Inventory::UI::InventoryTextFormat(
        sub ? requireItemsSubrarityTextFormat : requireItemsTextFormat,
        {std::to_string(3 - itemsCount), rarityTitle, what, colour});
}

}  // namespace Core::InventorySystem::Craft
