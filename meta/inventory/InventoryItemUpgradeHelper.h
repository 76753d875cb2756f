#pragma once
// Checks and pays item upgrades with the currency service. Every payment names the place
// "inventory_item_upgrade". The helper never changes an item's level: the inventory service
// raises it by what was paid for.
#include <string>
#include <vector>

#include "meta/currencies/Consumable.h"
#include "meta/inventory/InventoryItem.h"

class ResourcesData;

namespace Core::InventorySystem::Inventory {

class InventoryItemUpgradeHelper {
 public:
  static constexpr const char* UpgradePlace = "inventory_item_upgrade";

  ResourcesData* resourcesStorage = nullptr;

  /// Takes the currency service from the locator (which throws when it is not registered).
  InventoryItemUpgradeHelper();
  explicit InventoryItemUpgradeHelper(ResourcesData& storage) : resourcesStorage(&storage) {}

  /// Below the maximum level of its rarity, and every cost entry covered by its balance.
  bool CanUpgrade(const InventoryItem& item) const;
  /// Every entry covered (true for an empty list).
  bool IsEnoughResources(const std::vector<Consumable>& requiredResources) const;
  /// Pays one upgrade of the stored item, priced at its current level, entry by entry. False when
  /// the item is not stored or a payment was refused (the refused entry and those after it are
  /// not paid).
  bool Upgrade(const std::string& uniqueID);
  /// Pays successive upgrades of the stored item while they are affordable and below the
  /// maximum level, each priced at the level it starts from; returns how many were paid.
  int MaxUpgrade(const std::string& uniqueID);
  /// Recycling grants nothing back.
  void Recycle(const std::string& /*uniqueID*/) {}

 private:
  bool Pay(const InventoryItem& item);
};

}  // namespace Core::InventorySystem::Inventory
