/*
 * Sorts items into mergeable sets and merges them on a press. GroupItemsByIDAndRarity feeds both
 * IsAvailable, which looks only at group sizes, and Invoke, which cuts the groups into batches for
 * InventoryService, so the button and the press follow one rule.
 */
#include "meta/inventory/helpers/InventoryHelperAutoMerge.h"

#include <algorithm>

#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryUIProvider.h"

using namespace Core::InventorySystem::Inventory;

void InventoryHelperAutoMerge::OnEnable() {
  events += InventoryService::OnItemAdded.Subscribe([this](const std::string&) { SetupButton(); });
  events += InventoryService::OnItemMerged.Subscribe(
      [](const std::string& id) { UI::InventoryUIProvider::ShowMergeComplete(id); });
  SetupButton();
}

std::vector<std::vector<InventoryItem>> InventoryHelperAutoMerge::GroupItemsByIDAndRarity(
    const std::vector<InventoryItem>& items) {
  std::vector<std::vector<InventoryItem>> groups;
  for (const InventoryItem& item : items) {
    // Items of the top rarity are dropped here, so they count neither for the button nor for the
    // press.
    if (item.rarity == InventoryRarityData::GetMaxRarity()) continue;
    // A group is created with its first item and is never empty, so front() is valid and stands
    // for the whole group.
    auto it = std::find_if(groups.begin(), groups.end(), [&](const std::vector<InventoryItem>& g) {
      return g.front().id == item.id && g.front().rarity == item.rarity;
    });
    if (it == groups.end()) groups.push_back({item});
    else it->push_back(item);
  }
  return groups;
}

bool InventoryHelperAutoMerge::IsAvailable() const {
  for (const auto& group : GroupItemsByIDAndRarity(InventoryService::GetAllItems()))
    if (group.size() >= static_cast<size_t>(InventoryService::MergeItemsCount)) return true;
  return false;
}

void InventoryHelperAutoMerge::Invoke() {
  // The groups are read once, before any merge: results of this press are not merged again.
  const size_t n = static_cast<size_t>(InventoryService::MergeItemsCount);
  // The inner condition leaves the remainder out: with n = 3 and seven items, i takes 0 and 3, and
  // the seventh item stays.
  for (const auto& group : GroupItemsByIDAndRarity(InventoryService::GetAllItems()))
    for (size_t i = 0; i + n <= group.size(); i += n)
      InventoryService::MergeItems(std::vector<InventoryItem>(group.begin() + static_cast<std::ptrdiff_t>(i),
                                                              group.begin() + static_cast<std::ptrdiff_t>(i + n)));
  // Comes last, so listeners of OnInvoked run after the merge calls of this press.
  InventoryHelperAutoOption::Invoke();
}
