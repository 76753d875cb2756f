#pragma once
// Done while the held weapon cannot attack (asked at every poll); never without a weapon.
#include <string_view>

#include "combat/actors/conditions/WeaponConditionBase.h"

namespace Core::Characters::Conditions {

class WeaponCannotAttackCondition : public WeaponConditionBase {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.WeaponCannotAttackCondition";
  void OnEnter() override {}
  void OnExit() override {}
  bool IsDone() override {
    Core::Weapons::Weapon* weapon = CurrentWeapon();
    return weapon && !weapon->CanAttack();
  }
  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::Characters::Conditions
