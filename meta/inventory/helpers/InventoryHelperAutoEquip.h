#pragma once
// Auto equip: wears the most powerful item of each type. The best set is every stored item
// ordered by item power (highest first, ties in stored order), the first of each type kept.
// Available when nothing is worn and something is stored, or when what is worn differs from the
// best set (compared as sets of uniqueIDs). The press takes everything off, then puts the best
// set on (every item gets its event, also one worn before). Refreshed on enable and on every
// equip, unequip and upgrade.
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/helpers/InventoryHelperAutoOption.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryHelperAutoEquip : public InventoryHelperAutoOption {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryHelperAutoEquip";

  bool IsAvailable() const override;
  void Invoke() override;
  static std::vector<InventoryItem> GetItemsWithBestTotalPower();
  static bool IsItemsAreEqual(const std::vector<InventoryItem>& itemsSequence1, const std::vector<InventoryItem>& itemsSequence2);

  void OnEnable() override;
  void OnDisable() override { events.Reset(); }

  template <class V>
  void Fields(V& v) {
    InventoryHelperAutoOption::Fields(v);
  }
};

}  // namespace Core::InventorySystem::Inventory::UI
