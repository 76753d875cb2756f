#pragma once
// Whatever holds an actor's weapon (WeaponHolder): the weapon held, announcements when one is
// added or removed, and a way to hand it another.
#include "platform/engine/Event.h"

namespace Core::Weapons {

class Weapon;

class IWeaponProvider {
 public:
  virtual ~IWeaponProvider() = default;
  virtual engine::Event<Weapon&>& OnWeaponAdded() = 0;
  virtual engine::Event<Weapon&>& OnWeaponRemoved() = 0;
  /// The held weapon, or null.
  virtual Weapon* GetWeapon() = 0;
  virtual void SetWeapon(Weapon* weapon) = 0;
};

}  // namespace Core::Weapons
