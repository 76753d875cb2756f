/*
 * Fills a grid with pooled cards and marks each one by whether its item can join the current
 * selection. Redraw is the way in: it empties the grid, builds cards for the tab and then applies
 * IsItemValidToMerge to them. The card list and the click subscriptions are filled together and
 * dropped together, and a click leaves as an item id for the listener to act on.
 */
#include "meta/craft/InventoryMergeItemsLayout.h"

#include <algorithm>

#include "meta/craft/InventoryMergeItemViewFactory.h"
#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/InventoryService.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/ObjectPool.h"

using namespace Core::InventorySystem::Inventory;

namespace {

// An item without data counts as None, so the rule below can compare types without a null check.
InventoryItemType TypeOf(const InventoryItem& item) {
  const InventoryItemData* data = InventoryService::GetItemData(item);
  return data ? data->type : InventoryItemType::None;
}

}  // namespace

bool InventoryMergeItemsLayout::IsItemValidToMerge(const InventoryItem& item, const std::vector<InventoryItem>& mergedItems) {
  // Tested before the empty selection, so an item of the top rarity cannot start a merge either.
  if (item.rarity == InventoryRarityData::GetMaxRarity()) return false;
  if (mergedItems.empty()) return true;
  if (mergedItems.size() >= static_cast<size_t>(InventoryService::MergeItemsCount)) return false;
  const InventoryItem& first = mergedItems.front();
  // The first item decides the recipe. After an Epic_2 the candidate must be a plain Epic of the
  // same type, whatever its id; after a plain Epic it must be an Epic with the same id.
  if (InventoryRarityData::IsSubRarity(first.rarity)) {
    return item.rarity == InventoryRarityData::ConvertSubRarityToRarity(first.rarity) && TypeOf(item) == TypeOf(first);
  }
  return item.rarity == first.rarity && item.id == first.id;
}

void InventoryMergeItemsLayout::Redraw(InventoryItemType filterType, const std::vector<InventoryItem>& mergedItems) {
  // The copy keeps the selection fixed while cards are returned and made, even if the caller's
  // list changes meanwhile.
  const std::vector<InventoryItem> selection = mergedItems;
  Clear();
  CreateItemsViews(filterType);
  SetupViews(selection);
}

void InventoryMergeItemsLayout::Clear() {
  // A card's own click may lead here; the event's snapshot of listeners allows it.
  selections.Reset();
  // Cards that are gone or already back in the pool are skipped, so none is despawned twice.
  for (auto it = itemViews.rbegin(); it != itemViews.rend(); ++it)
    if (InventoryItemView* view = it->Get())
      if (pool::ObjectPool::IsSpawned(view->gameObject())) pool::ObjectPool::Despawn(view);
  itemViews.clear();
}

void InventoryMergeItemsLayout::CreateItemsViews(InventoryItemType filterType) {
  engine::Transform* parent = layoutGroup ? layoutGroup->transform() : transform();
  for (InventoryItemView* view : Core::InventorySystem::Craft::InventoryMergeItemViewFactory(itemViewPrefab).Create(filterType, parent)) {
    itemViews.emplace_back(view);
    // Named after its item, so a card is found (and clicked) by its path.
    view->gameObject()->name = "Card_" + view->UniqueID();
    selections += view->OnSelected.Subscribe([this](InventoryItemView* v) {
      // Copied first, because the listener may redraw the grid and return this very card to the
      // pool during the call.
      const std::string id = v->UniqueID();
      OnItemSelected(id);
    });
  }
}

void InventoryMergeItemsLayout::SetupViews(const std::vector<InventoryItem>& mergedItems) {
  for (const auto& ref : itemViews) {
    InventoryItemView* view = ref.Get();
    if (view == nullptr) continue;
    const InventoryItem* stored = InventoryService::GetItem(view->UniqueID());
    if (stored == nullptr) continue;
    const bool selected = std::any_of(mergedItems.begin(), mergedItems.end(),
                                      [&](const InventoryItem& i) { return i.uniqueID == stored->uniqueID; });
    // Tested before the rule: once the selection is full the rule refuses every item, and selected
    // cards would be locked instead of staying clickable for deselection.
    if (selected) {
      view->SetOverlay(true);
      view->SetCheckmark(true);
    } else if (!IsItemValidToMerge(*stored, mergedItems)) {
      view->SetOverlay(true);
      view->SetLocked(true);
      view->SetSelectButton(false);
    }
  }
}

void InventoryMergeItemsLayout::OnDisable() { selections.Reset(); }
