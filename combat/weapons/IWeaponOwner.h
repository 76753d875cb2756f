#pragma once
// An owner that holds a weapon, reached through its state-machine context.
#include "combat/weapons/IWeaponProvider.h"
#include "core/states/StateParts.h"

namespace Core::Weapons {

class IWeaponOwner : public virtual Core::States::IContextProperty {
 public:
  virtual IWeaponProvider* WeaponProvider() = 0;
};

}  // namespace Core::Weapons
