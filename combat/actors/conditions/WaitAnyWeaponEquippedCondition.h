/*
 * Uses the base class Weapon as the type to wait for, so whichever kind the holder has after an
 * addition passes the cast.
 */
#pragma once
// WaitWeaponEquippedCondition for a Weapon.
#include <string_view>

#include "combat/actors/conditions/WaitWeaponEquippedCondition.h"
#include "combat/weapons/Weapon.h"

namespace Core::Characters::Conditions {

class WaitAnyWeaponEquippedCondition : public WaitWeaponEquippedCondition<Core::Weapons::Weapon> {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.WaitAnyWeaponEquippedCondition";
};

}  // namespace Core::Characters::Conditions
