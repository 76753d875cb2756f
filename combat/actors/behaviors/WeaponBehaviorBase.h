/*
 * Gives derived behaviours access to the weapon held right now and a way to play one of its
 * animations. Initialize has to run first, since both helpers go through the two providers it
 * fills in.
 */
#pragma once
// What the weapon state behaviours share: the owner's animation player and weapon holder, kept
// at Initialize, and the held weapon's data.
#include "combat/animations/IAnimationOwner.h"
#include "combat/weapons/IWeaponOwner.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::Behaviors {

class WeaponBehaviorBase : public Core::States::StateBehavior {
 public:
  void Initialize(Core::States::StateMachine* machine) override {
    Core::Animations::IAnimationOwner* animationOwner = nullptr;
    if (machine->TryGetFromContext(animationOwner)) animationProvider = animationOwner->AnimationProvider();
    Core::Weapons::IWeaponOwner* weaponOwner = nullptr;
    if (machine->TryGetFromContext(weaponOwner)) weaponProvider = weaponOwner->WeaponProvider();
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }

 protected:
  WeaponBehaviorBase() = default;
  // Asks the holder on each call, so a weapon swapped during the state is picked up; null means no
  // holder or no weapon.
  Core::Weapons::Weapon* CurrentWeapon() const { return weaponProvider ? weaponProvider->GetWeapon() : nullptr; }
  Core::Weapons::WeaponData* CurrentData() const {
    auto* w = CurrentWeapon();
    return w ? w->Data() : nullptr;
  }
  // Takes a pointer to a WeaponData member, so the caller names which animation and the weapon
  // held at the call supplies it. Without data or a player nothing plays.
  void PlayFromWeapon(Core::Animations::AnimationData Core::Weapons::WeaponData::* animation) {
    if (auto* data = CurrentData(); data && animationProvider) animationProvider->Play(data->*animation);
  }

  Core::Animations::IAnimationProvider* animationProvider = nullptr;
  Core::Weapons::IWeaponProvider* weaponProvider = nullptr;
};

}  // namespace Core::Characters::Behaviors
