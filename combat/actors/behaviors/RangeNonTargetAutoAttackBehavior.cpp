#include "combat/actors/behaviors/RangeNonTargetAutoAttackBehavior.h"

#include "combat/actors/behaviors/DamageDataGenerator.h"
#include "combat/animations/IAnimationEventsOwner.h"
#include "combat/animations/IAnimationOwner.h"
#include "combat/stats/IStatsOwner.h"
#include "combat/weapons/IWeaponOwner.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"

namespace Core::Characters::Behaviors {

void RangeNonTargetAutoAttackBehavior::Initialize(Core::States::StateMachine* machine) {
  machine->TryGetFromContext(actor);
  Core::Weapons::IWeaponOwner* weaponOwner = nullptr;
  if (machine->TryGetFromContext(weaponOwner)) weaponProvider = weaponOwner->WeaponProvider();
  Core::Animations::IAnimationOwner* animationOwner = nullptr;
  if (machine->TryGetFromContext(animationOwner)) animationProvider = animationOwner->AnimationProvider();
  Core::Animations::IAnimationEventsOwner* eventsOwner = nullptr;
  if (machine->TryGetFromContext(eventsOwner)) eventsOwner->TryGetAnimationEventsReader(eventsReader);
  Core::Stats::IStatsOwner* statsOwner = nullptr;
  if (machine->TryGetFromContext(statsOwner)) statsProvider = statsOwner->StatsProvider();
  // Subscribed here, as the machine is set up, so that the first attack (in the middle of
  // play) makes no subscriptions; OnEnter subscribes again only if the reader changed.
  Listen();
}

void RangeNonTargetAutoAttackBehavior::Listen() {
  // The clip events are subscribed to once and kept (an attack state is entered for every
  // shot); the handlers act only while the state is entered.
  if (!eventsReader || (subscribedReader == eventsReader && started.Active())) return;
  subscribedReader = eventsReader;
  started = eventsReader->OnAttackStarted().Subscribe([this] {
    if (entered) OnAttackStarted();
  });
  released = eventsReader->OnAttackReleased().Subscribe([this] {
    if (entered) OnAttackReleased();
  });
  ended = eventsReader->OnAttackEnded().Subscribe([this] {
    if (entered) OnAttackEnded();
  });
}

Core::Weapons::Weapon* RangeNonTargetAutoAttackBehavior::Weapon() const {
  return weaponProvider ? weaponProvider->GetWeapon() : nullptr;
}

void RangeNonTargetAutoAttackBehavior::OnEnter() {
  DamageDataGenerator generator(statsProvider);
  Core::Weapons::Weapon* weapon = Weapon();
  // Without a weapon or the clip events there is no attack to wait for: holding the state would
  // keep the actor in it for ever.
  canExit = !(weapon && eventsReader);
  Listen();
  entered = true;
  interactionData = Core::Characters::Interactions::InteractionData(actor ? actor->Owner() : nullptr, nullptr);
  damageData = generator.Generate(interactionData);
  if (weapon && weapon->Data() && animationProvider) animationProvider->Play(weapon->Data()->attackAnimation);
}

void RangeNonTargetAutoAttackBehavior::OnExit() { entered = false; }

void RangeNonTargetAutoAttackBehavior::OnAttackStarted() {
  canExit = false;
  if (auto* weapon = Weapon()) weapon->InvokeOnAttackStart();
}

void RangeNonTargetAutoAttackBehavior::OnAttackReleased() {
  auto* weapon = Weapon();
  if (!weapon) return;
  weapon->Attack(interactionData, damageData);
  // Attack may have announced things whose listeners removed the weapon.
  if ((weapon = Weapon())) weapon->InvokeOnAttack();
}

void RangeNonTargetAutoAttackBehavior::OnAttackEnded() {
  if (auto* weapon = Weapon()) weapon->InvokeOnAttackEnd();
  canExit = true;
}

}  // namespace Core::Characters::Behaviors
