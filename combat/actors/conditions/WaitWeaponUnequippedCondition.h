/*
 * Listens to the holder's removal event between entry and exit and latches a flag for IsDone.
 */
#pragma once
// Done once the holder has removed a weapon since the state was entered.
#include <string_view>

#include "combat/actors/conditions/WeaponConditionBase.h"

namespace Core::Characters::Conditions {

class WaitWeaponUnequippedCondition : public WeaponConditionBase {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.WaitWeaponUnequippedCondition";
  void OnEnter() override {
    isWeaponUnequipped = false;
    if (!weaponProvider) return;
    // The removed weapon is not looked at, so whichever one goes counts, and adding another
    // afterwards does not clear the flag before the next entry.
    removed = weaponProvider->OnWeaponRemoved().Subscribe([this](Core::Weapons::Weapon&) { isWeaponUnequipped = true; });
  }
  void OnExit() override { removed.Reset(); }
  bool IsDone() override { return isWeaponUnequipped; }
  template <class V>
  void Fields(V&) {}

 private:
  bool isWeaponUnequipped = false;
  engine::Subscription removed;
};

}  // namespace Core::Characters::Conditions
