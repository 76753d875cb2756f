#pragma once
// Done once a weapon has been added since entry while the holder's current weapon is a T (the
// holder's weapon is what counts, not the one announced).
#include "combat/actors/conditions/WeaponConditionBase.h"

namespace Core::Characters::Conditions {

template <class T>
class WaitWeaponEquippedCondition : public WeaponConditionBase {
 public:
  void OnEnter() override {
    isWeaponEquipped = false;
    if (!weaponProvider) return;
    added = weaponProvider->OnWeaponAdded().Subscribe([this](Core::Weapons::Weapon&) {
      if (dynamic_cast<T*>(CurrentWeapon())) isWeaponEquipped = true;
    });
  }
  void OnExit() override { added.Reset(); }
  bool IsDone() override { return isWeaponEquipped; }
  template <class V>
  void Fields(V&) {}

 private:
  bool isWeaponEquipped = false;
  engine::Subscription added;
};

}  // namespace Core::Characters::Conditions
