/*
 * Fixes the equipped-weapon check to MeleeWeapon, classes derived from it included, since the base
 * tests with dynamic_cast; adds just the TypeName.
 */
#pragma once
// WeaponEquippedCondition for a MeleeWeapon.
#include <string_view>

#include "combat/actors/conditions/WeaponEquippedCondition.h"
#include "combat/weapons/MeleeWeapon.h"

namespace Core::Characters::Conditions {

class MeleeWeaponEquippedCondition : public WeaponEquippedCondition<Core::Weapons::MeleeWeapon> {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.MeleeWeaponEquippedCondition";
};

}  // namespace Core::Characters::Conditions
