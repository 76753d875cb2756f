/*
 * Subscribes to the held weapon's own attack-end event on entry and latches a flag for IsDone.
 */
#pragma once
// Done once the weapon held at entry has ended an attack since then.
#include <string_view>

#include "combat/actors/conditions/WeaponConditionBase.h"

namespace Core::Characters::Conditions {

class WeaponAttackEndCondition : public WeaponConditionBase {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.WeaponAttackEndCondition";
  void OnEnter() override {
    isAttackEnd = false;
    // The weapon is chosen once here: one equipped later in the state is not listened to, and
    // entering with none leaves the condition not done until a later entry.
    Core::Weapons::Weapon* weapon = CurrentWeapon();
    if (!weapon) return;
    attackEnd = weapon->OnAttackEnd.Subscribe([this](Core::Weapons::Weapon&) {
      attackEnd.Reset();
      isAttackEnd = true;
    });
  }
  void OnExit() override { attackEnd.Reset(); }
  bool IsDone() override { return isAttackEnd; }
  template <class V>
  void Fields(V&) {}

 private:
  bool isAttackEnd = false;
  engine::Subscription attackEnd;
};

}  // namespace Core::Characters::Conditions
