/*
 * Spends the balance on upgrades, one item at a time, ordered by rarity, level and worn state. The
 * first item of each type is served before the others, which then share what is left. Sorting
 * works on a copy, and each upgrade looks its item up in the service again.
 */
#include "meta/inventory/helpers/InventoryHelperAutoLevel.h"

#include <algorithm>
#include <set>

#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/InventoryService.h"

using namespace Core::InventorySystem::Inventory;

void InventoryHelperAutoLevel::OnEnable() {
  events += InventoryService::OnItemUpgraded.Subscribe([this](const std::string&, int) { SetupButton(); });
  SetupButton();
}

bool InventoryHelperAutoLevel::IsAvailable() const {
  const auto& items = InventoryService::GetAllItems();
  return std::any_of(items.begin(), items.end(), [](const InventoryItem& i) { return InventoryService::CanUpgradeItem(i); });
}

std::vector<InventoryItem> InventoryHelperAutoLevel::SortedItems() {
  std::vector<InventoryItem> items = InventoryService::GetAllItems();
  auto order = [](const InventoryItem& i) {
    // A rarity off the ladder counts as 0 and is not passed to GetOrder.
    return InventoryRarityData::IsOnLadder(i.rarity) ? InventoryRarityData::GetOrder(i.rarity) : 0;
  };
  std::stable_sort(items.begin(), items.end(), [&](const InventoryItem& a, const InventoryItem& b) {
    if (order(a) != order(b)) return order(a) > order(b);
    if (a.level != b.level) return a.level > b.level;
    // Decides only between equal rarity and level; if this ties too, the stable sort keeps stored
    // order.
    return a.isEquipped && !b.isEquipped;
  });
  return items;
}

void InventoryHelperAutoLevel::UpgradeItems(const std::vector<InventoryItem>& sortedItems) {
  // Each upgrade raises OnItemUpgraded at once (buttons refresh in between); the copies in the
  // list are only read for their uniqueID, the service's stored item is tested afresh.
  std::set<InventoryItemType> served;
  std::vector<std::string> waiting;
  auto upgrade = [](const std::string& id) {
    const InventoryItem* item = InventoryService::GetItem(id);
    // Tested just before each upgrade because earlier ones may have used up the balance.
    // MaxUpgradeItem raises its event even for a count of 0, so skipping it here avoids an empty
    // event.
    if (item != nullptr && InventoryService::CanUpgradeItem(*item)) InventoryService::MaxUpgradeItem(id);
  };
  for (const InventoryItem& item : sortedItems) {
    const InventoryItemType type = item.itemType();
    // With A and B of one type and C of another, sorted A, B, C, the upgrades run A, C, B.
    if (!served.insert(type).second) {
      waiting.push_back(item.uniqueID);
      continue;
    }
    upgrade(item.uniqueID);
  }
  for (const std::string& id : waiting) upgrade(id);
}

void InventoryHelperAutoLevel::Invoke() {
  UpgradeItems(SortedItems());
  PlayVfx();
  InventoryHelperAutoOption::Invoke();
}

void InventoryHelperAutoLevel::PlayVfx() {
  if (engine::ParticleSystem* vfx = autoLevelVfx.Get()) vfx->Play();
}
