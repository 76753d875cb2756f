/*
 * Ranks the stored items by power, keeps one per type and swaps that set in for whatever is worn.
 * The availability check and the press share this ranking, so both aim at the same set. The
 * inventory service makes the changes, and its events call back here to refresh the button while a
 * swap is still running.
 */
#include "meta/inventory/helpers/InventoryHelperAutoEquip.h"

#include <algorithm>
#include <set>
#include <string>

#include "meta/inventory/InventoryService.h"
#include "meta/power/TotalPowerService.h"

namespace Core::InventorySystem::Inventory::UI {

void InventoryHelperAutoEquip::OnEnable() {
  auto refresh = [this](const std::string&) { SetupButton(); };
  events += InventoryService::OnItemEquipped.Subscribe(refresh);
  events += InventoryService::OnItemUnequipped.Subscribe(refresh);
  events += InventoryService::OnItemUpgraded.Subscribe([this](const std::string&, int) { SetupButton(); });
  SetupButton();
}

std::vector<InventoryItem> InventoryHelperAutoEquip::GetItemsWithBestTotalPower() {
  std::vector<std::pair<int, InventoryItem>> ranked;
  for (const InventoryItem& item : InventoryService::GetAllItems()) ranked.emplace_back(TotalPowerService::GetItemPower(item), item);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::set<InventoryItemType> seen;
  std::vector<InventoryItem> best;
  // The set refuses a type it already holds, so powers 50 and 40 of one type and 30 of another
  // leave 50 and 30.
  for (const auto& [power, item] : ranked)
    if (seen.insert(item.itemType()).second) best.push_back(item);
  return best;
}

bool InventoryHelperAutoEquip::IsItemsAreEqual(const std::vector<InventoryItem>& itemsSequence1,
                                               const std::vector<InventoryItem>& itemsSequence2) {
  auto ids = [](const std::vector<InventoryItem>& items) {
    std::vector<std::string> out;
    for (const InventoryItem& i : items) out.push_back(i.uniqueID);
    std::sort(out.begin(), out.end());
    return out;
  };
  return ids(itemsSequence1) == ids(itemsSequence2);
}

bool InventoryHelperAutoEquip::IsAvailable() const {
  const std::vector<InventoryItem> worn = InventoryService::GetEquippedItems();
  // The best set is empty only when nothing is stored, so this shortcut gives the comparison's
  // answer without ranking.
  if (worn.empty()) return !InventoryService::GetAllItems().empty();
  return !IsItemsAreEqual(worn, GetItemsWithBestTotalPower());
}

void InventoryHelperAutoEquip::Invoke() {
  // The list is a copy, so clearing flags in the service does not disturb it.
  InventoryService::UnequipItems(InventoryService::GetEquippedItems());
  InventoryService::EquipItems(GetItemsWithBestTotalPower());
  InventoryHelperAutoOption::Invoke();
}

}  // namespace Core::InventorySystem::Inventory::UI
