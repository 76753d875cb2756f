/*
 * Prices upgrades through InventoryService and takes the payment from ResourcesData. Payment and
 * level are separate steps, so a caller has to apply the returned result to the stored item
 * itself.
 */
#include "meta/inventory/InventoryItemUpgradeHelper.h"

#include "core/services/Service.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"

namespace Core::InventorySystem::Inventory {

// The leading :: matters: inside Core, a plain Infrastructure could resolve to
// Core::Infrastructure.
InventoryItemUpgradeHelper::InventoryItemUpgradeHelper()
    : resourcesStorage(&::Infrastructure::Services::Service::Get<ResourcesData>()) {}

bool InventoryItemUpgradeHelper::IsEnoughResources(const std::vector<Consumable>& requiredResources) const {
  for (const Consumable& c : requiredResources)
    if (resourcesStorage->GetValue(c.type) < c.value) return false;
  return true;
}

bool InventoryItemUpgradeHelper::CanUpgrade(const InventoryItem& item) const {
  return item.level < InventoryService::GetItemMaxLevel(item.rarity) &&
         IsEnoughResources(InventoryService::GetItemUpgradeCost(item));
}

bool InventoryItemUpgradeHelper::Pay(const InventoryItem& item) {
  for (const Consumable& c : InventoryService::GetItemUpgradeCost(item))
    if (!resourcesStorage->Remove(c.type, c.value, UpgradePlace)) return false;
  return true;
}

bool InventoryItemUpgradeHelper::Upgrade(const std::string& uniqueID) {
  const InventoryItem* stored = InventoryService::GetItem(uniqueID);
  if (stored == nullptr) return false;
  // A copy: the currency events run listeners that may change the stored list.
  const InventoryItem item = *stored;
  return Pay(item);
}

int InventoryItemUpgradeHelper::MaxUpgrade(const std::string& uniqueID) {
  const InventoryItem* stored = InventoryService::GetItem(uniqueID);
  if (stored == nullptr) return 0;
  // A working copy whose level runs ahead of the stored item, which keeps its old level
  // throughout.
  InventoryItem step = *stored;
  const int startLevel = step.level;
  const int maxLevel = InventoryService::GetItemMaxLevel(step.rarity);
  int paid = 0;
  // From level 3 with a maximum of 6, the steps are priced at levels 3, 4 and 5; if the last is
  // too dear the result is 2. An item at or above its maximum skips the loop and gives 0.
  for (int k = 0; k < maxLevel - startLevel; ++k) {
    step.level = startLevel + k;
    // CanUpgrade looks at the balances again each round, as the previous payment has lowered them,
    // and it checks the cost list before Pay spends the first entry.
    if (!CanUpgrade(step) || !Pay(step)) break;
    ++paid;
  }
  return paid;
}

}  // namespace Core::InventorySystem::Inventory
