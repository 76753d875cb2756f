#pragma once
// Auto level: spends the balance on upgrades, best items first. The stored items are ordered by
// ladder order of the rarity (highest first), then level (highest first), then worn before not
// worn, ties in stored order (stable). First pass: the first item of each type is upgraded as far
// as the balance allows when it can be; the type counts as served either way, and every later
// item of a served type waits. Second pass: the waiting items in order, each tested when its turn
// comes. Available while some stored item can be upgraded; refreshed on enable and on every
// upgrade (not on a balance change alone).
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/helpers/InventoryHelperAutoOption.h"
#include "platform/engine/particles/ParticleSystem.h"

class InventoryHelperAutoLevel : public Core::InventorySystem::Inventory::InventoryHelperAutoOption {
 public:
  static constexpr std::string_view TypeName = "InventoryHelperAutoLevel";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;

  engine::Ref<engine::ParticleSystem> autoLevelVfx;

  bool IsAvailable() const override;
  void Invoke() override;
  /// The stored items in upgrade order.
  static std::vector<InventoryItem> SortedItems();
  static void UpgradeItems(const std::vector<InventoryItem>& sortedItems);
  void PlayVfx();

  void OnEnable() override;
  void OnDisable() override { events.Reset(); }

  template <class V>
  void Fields(V& v) {
    InventoryHelperAutoOption::Fields(v);
    v("autoLevelVfx", autoLevelVfx);
  }
};
