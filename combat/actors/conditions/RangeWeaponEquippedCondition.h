/*
 * Fixes the equipped-weapon check to RangeWeapon, classes derived from it included, since the base
 * tests with dynamic_cast; adds just the TypeName.
 */
#pragma once
// WeaponEquippedCondition for a RangeWeapon.
#include <string_view>

#include "combat/actors/conditions/WeaponEquippedCondition.h"
#include "combat/weapons/RangeWeapon.h"

namespace Core::Characters::Conditions {

class RangeWeaponEquippedCondition : public WeaponEquippedCondition<Core::Weapons::RangeWeapon> {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.RangeWeaponEquippedCondition";
};

}  // namespace Core::Characters::Conditions
