#pragma once
// Auto merge: merges every complete run of three items of one id and one exact rarity (a
// sub-rarity is a group of its own; Mythical items never merge). Groups are visited in order of
// first appearance, each in stored order; one or two left over stay, and results of this press
// are not merged again in it. Each merge opens its own merge-complete pop-up (while enabled, for
// every merge of the service). Available while some group holds three or more; refreshed on
// enable and on every item added.
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/helpers/InventoryHelperAutoOption.h"

class InventoryHelperAutoMerge : public Core::InventorySystem::Inventory::InventoryHelperAutoOption {
 public:
  static constexpr std::string_view TypeName = "InventoryHelperAutoMerge";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;

  bool IsAvailable() const override;
  void Invoke() override;
  static std::vector<std::vector<InventoryItem>> GroupItemsByIDAndRarity(const std::vector<InventoryItem>& items);

  void OnEnable() override;
  void OnDisable() override { events.Reset(); }

  template <class V>
  void Fields(V& v) {
    InventoryHelperAutoOption::Fields(v);
  }
};
