#pragma once
// Done while the holder's current weapon is a T (asked at every poll; no weapon is not done).
#include "combat/actors/conditions/WeaponConditionBase.h"

namespace Core::Characters::Conditions {

template <class T>
class WeaponEquippedCondition : public WeaponConditionBase {
 public:
  void OnEnter() override {}
  void OnExit() override {}
  bool IsDone() override { return dynamic_cast<T*>(CurrentWeapon()) != nullptr; }
  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::Characters::Conditions
