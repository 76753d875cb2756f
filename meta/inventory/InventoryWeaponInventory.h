#pragma once
// The inventory as the combat weapon holder sees it: the weapon data of the first equipped
// Weapon item (null when none is equipped or its entry names no weapon, so the holder keeps its
// default), whether a stored item is a weapon skin, and the inventory's equip and unequip events
// passed on by unique id. The inventory service makes one when it is created, installs it as
// IWeaponInventory::Instance, and removes it when it ends.
#include <string>

#include "combat/weapons/IWeaponInventory.h"
#include "platform/engine/Event.h"

namespace Core::InventorySystem::Inventory {

class InventoryWeaponInventory : public Core::Weapons::IWeaponInventory {
 public:
  InventoryWeaponInventory();
  Core::Weapons::WeaponData* GetEquippedWeaponData() override;
  bool IsWeaponSkin(const std::string& uniqueID) override;

 private:
  engine::Subscription equipped;
  engine::Subscription unequipped;
};

}  // namespace Core::InventorySystem::Inventory
