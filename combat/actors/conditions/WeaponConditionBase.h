/*
 * Supplies weapon conditions with the holder, for its events, and with the weapon it has at the
 * moment of asking.
 */
#pragma once
// The lookup every weapon condition shares: the owner's weapon holder, kept at Initialize.
#include "combat/weapons/IWeaponOwner.h"
#include "combat/weapons/Weapon.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::Conditions {

class WeaponConditionBase : public Core::States::StateCondition {
 public:
  void Initialize(Core::States::StateMachine* machine) override {
    Core::Weapons::IWeaponOwner* owner = nullptr;
    if (machine->TryGetFromContext(owner)) weaponProvider = owner->WeaponProvider();
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }

 protected:
  WeaponConditionBase() = default;
  // Null covers both no holder and no weapon, so callers need one check.
  Core::Weapons::Weapon* CurrentWeapon() const { return weaponProvider ? weaponProvider->GetWeapon() : nullptr; }

  // Stays null when the context has no weapon owner; check it before subscribing to the holder's
  // events.
  Core::Weapons::IWeaponProvider* weaponProvider = nullptr;
};

}  // namespace Core::Characters::Conditions
