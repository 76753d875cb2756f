/*
 * Shows the current selection and its result in a fixed set of slots. Redraw either empties
 * everything or fills the result slot and then the merge slots, while clicks from the slots' cards
 * travel out as item ids. The slots keep their own cards, so the subscriptions last from enable to
 * disable and not from one redraw to the next.
 */
#include "meta/craft/InventoryMergeLayout.h"

#include "meta/inventory/InventoryRarityData.h"

namespace Core::InventorySystem::Craft {

using Core::InventorySystem::Inventory::InventoryRarityData;
using Core::InventorySystem::Inventory::UI::InventoryItemView;

void InventoryMergeLayout::OnEnable() {
  auto listen = [this](const engine::Ref<InventoryMergeSlot>& slot) {
    InventoryMergeSlot* s = slot.Get();
    InventoryItemView* view = s ? s->View() : nullptr;
    if (view == nullptr) return;
    selections += view->OnSelected.Subscribe([this](InventoryItemView* v) {
      // The id is copied so that it stays valid if the listener redraws the slot this card belongs
      // to.
      const std::string id = v->UniqueID();
      OnItemSelected(id);
    });
  };
  listen(resultSlot);
  for (const auto& slot : mergeSlots) listen(slot);
}

void InventoryMergeLayout::OnDisable() { selections.Reset(); }

void InventoryMergeLayout::Clear() {
  if (InventoryMergeSlot* s = resultSlot.Get()) s->RemoveItem();
  for (const auto& slot : mergeSlots)
    if (InventoryMergeSlot* s = slot.Get()) s->RemoveItem();
}

void InventoryMergeLayout::Redraw(const InventoryItem* resultItem, const std::vector<InventoryItem>& mergedItems) {
  if (resultItem == nullptr || mergedItems.empty()) {
    Clear();
    return;
  }
  UpdateResultItem(resultItem);
  UpdateMergeItems(mergedItems);
}

void InventoryMergeLayout::UpdateMergeItems(const std::vector<InventoryItem>& mergedItems) {
  for (size_t i = 0; i < mergeSlots.size(); ++i) {
    InventoryMergeSlot* s = mergeSlots[i].Get();
    if (s == nullptr) continue;
    // With three slots and one selected item, slot 0 shows that item and slots 1 and 2 show what
    // GetRequireItem derives from it. Selected items beyond the number of slots are not shown.
    if (i < mergedItems.size()) s->AddItem(mergedItems[i]);
    else if (!mergedItems.empty()) s->SetEmptyItem(GetRequireItem(mergedItems.front()));
    else s->RemoveItem();
  }
}

void InventoryMergeLayout::UpdateResultItem(const InventoryItem* item) {
  InventoryMergeSlot* s = resultSlot.Get();
  if (s == nullptr) return;
  if (item == nullptr) s->RemoveItem();
  else s->AddItem(*item);
}

InventoryMergeLayout::InventoryItem InventoryMergeLayout::GetRequireItem(const InventoryItem& startItem) {
  InventoryItem copy = InventoryItem::Copy(startItem);
  // Only a sub-rarity that is on the ladder is converted, Epic_2 to Epic for example; any other
  // rarity is kept.
  if (InventoryRarityData::IsSubRarity(copy.rarity) && InventoryRarityData::IsOnLadder(copy.rarity))
    copy.rarity = InventoryRarityData::ConvertSubRarityToRarity(copy.rarity);
  return copy;
}

}  // namespace Core::InventorySystem::Craft
