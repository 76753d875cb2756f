#pragma once
// What the weapon holder needs of the inventory, which lives above the combat library (the meta
// game): the weapon of the first equipped weapon item, whether an item is a weapon skin, and the
// equip and unequip announcements by unique id. The inventory side registers its implementation
// in Instance and raises the two events with its own; without one the holder uses its default
// weapon.
#include <string>

#include "platform/engine/Event.h"

namespace Core::Weapons {

class WeaponData;

class IWeaponInventory {
 public:
  virtual ~IWeaponInventory() = default;
  /// The weapon data of the first equipped item (in the inventory's order) whose type is Weapon,
  /// or null when no weapon item is equipped.
  virtual WeaponData* GetEquippedWeaponData() = 0;
  /// Whether the catalogue entry of the stored item with that unique id is a weapon skin.
  virtual bool IsWeaponSkin(const std::string& uniqueID) = 0;

  static inline engine::Event<const std::string&> OnItemEquipped;
  static inline engine::Event<const std::string&> OnItemUnequipped;
  static inline IWeaponInventory* Instance = nullptr;
};

}  // namespace Core::Weapons
