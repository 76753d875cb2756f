/*
 * Plays the equip animation and, when asked to, keeps the state until that animation has run. The
 * hold has two stages: a subscription waits for the animator to enter the equip state, then a
 * delayed call sets canExit.
 */
#include "combat/actors/behaviors/EquipWeaponBehavior.h"

#include "combat/animations/IAnimatorOwner.h"
#include "platform/engine/StringHash.h"

namespace Core::Characters::Behaviors {

void EquipWeaponBehavior::Initialize(Core::States::StateMachine* machine) {
  Core::Animations::IAnimatorOwner* owner = nullptr;
  if (machine->TryGetFromContext(owner)) {
    animationProvider = owner->AnimationProvider();
    animatorStateReader = owner->AnimatorStateReader();
  }
  Core::Weapons::IWeaponOwner* weaponOwner = nullptr;
  if (machine->TryGetFromContext(weaponOwner)) weaponProvider = weaponOwner->WeaponProvider();
}

void EquipWeaponBehavior::OnEnter() {
  // Must come first: completing an old hold sets canExit to true, which would undo the false set
  // below.
  delayedTween.Complete();
  if (hasTransitionTime && animatorStateReader) {
    canExit = false;
    // Subscribed before the animation is played, so an entry reported during that call is not
    // missed.
    entered = animatorStateReader->OnEnterState().Subscribe([this](const engine::AnimatorStateInfo& info) { OnEnterState(info); });
  } else {
    canExit = true;
  }
  PlayFromWeapon(&Core::Weapons::WeaponData::equipAnimation);
}

void EquipWeaponBehavior::OnEnterState(const engine::AnimatorStateInfo& info) {
  auto* data = CurrentData();
  if (!data || info.shortNameHash != engine::StringHash(data->equipAnimation.name)) return;
  // One matching entry is enough; later ones must not restart the hold.
  entered.Reset();
  float rate = info.speedMultiplier;
  // A length of 1.2 at multiplier 1.5 holds for 0.8 seconds; a zero or negative multiplier gives 0
  // and avoids the division.
  float seconds = rate > 0.0f ? info.length / rate : 0.0f;
  delayedTween = tween::DelayedCall(seconds, [this] { canExit = true; });
}

void EquipWeaponBehavior::OnExit() {
  delayedTween.Complete();
  entered.Reset();
}

}  // namespace Core::Characters::Behaviors
