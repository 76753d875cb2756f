/*
 * Keeps the picks for a merge and announces each change to them. SelectItem filters, UpdateItems
 * toggles, and RaiseUpdated sends the outcome with a preview worked out by the inventory service.
 * The first pick anchors the selection: later ones can be dropped singly, but dropping the first
 * drops them all.
 */
#include "meta/craft/InventoryMergeHelper.h"

#include <algorithm>

#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/InventoryService.h"

namespace Core::InventorySystem::Craft {

using Core::InventorySystem::Inventory::InventoryRarityData;
using Core::InventorySystem::Inventory::InventoryService;

void InventoryMergeHelper::SelectItem(const std::string& uniqueID) {
  const InventoryItem* item = InventoryService::GetItem(uniqueID);
  if (item == nullptr || item->rarity == InventoryRarityData::GetMaxRarity()) return;
  UpdateItems(uniqueID);
}

void InventoryMergeHelper::UpdateItems(const std::string& uniqueID) {
  auto it = std::find_if(selectedItems.begin(), selectedItems.end(),
                         [&](const InventoryItem& i) { return i.uniqueID == uniqueID; });
  // With A, B, C selected, picking B leaves A, C, picking A leaves nothing, and picking a stored D
  // adds it at the end. In an empty list begin equals end, so the second test is what lets a first
  // pick through to be added.
  if (it == selectedItems.begin() && it != selectedItems.end()) {
    selectedItems.clear();
  } else if (it != selectedItems.end()) {
    selectedItems.erase(it);
  } else if (const InventoryItem* stored = InventoryService::GetItem(uniqueID)) {
    selectedItems.push_back(*stored);
  }
  RaiseUpdated();
}

void InventoryMergeHelper::Clear() {
  selectedItems.clear();
  RaiseUpdated();
}

std::string InventoryMergeHelper::MergeItems() {
  // The selection is emptied before the service is called, so code that runs during the merge
  // already sees none.
  std::vector<InventoryItem> merged = std::move(selectedItems);
  selectedItems = {};
  return InventoryService::MergeItems(std::move(merged));
}

bool InventoryMergeHelper::IsItemAlreadySelected(const InventoryItem& item) const {
  return std::find(selectedItems.begin(), selectedItems.end(), item) != selectedItems.end();
}

void InventoryMergeHelper::RaiseUpdated() {
  // Copies: a listener may change the selection while the event runs.
  const std::vector<InventoryItem> selection = selectedItems;
  if (selection.empty()) {
    OnItemsUpdated(nullptr, selection);
    return;
  }
  // The preview is a local, so the pointer given to listeners is valid only while the event runs.
  const InventoryItem result = InventoryService::GetMergeResult(selection);
  OnItemsUpdated(&result, selection);
}

}  // namespace Core::InventorySystem::Craft
