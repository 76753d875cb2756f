/*
 * Runs one attack at a time as a chain of events. OnUpdate picks the target, builds the damage and
 * starts the aim or the animation; the events subscribed in OnEnter carry it on, the release
 * calling the weapon and the end clearing both flags. isAttackInProgress bars a second attack,
 * while canExit holds the state. Initialize must come first, since it fetches the providers the
 * other methods use.
 */
#include "combat/actors/behaviors/RangeTargetAutoAttackBehavior.h"

#include "combat/actors/behaviors/TargetDamageDataGenerator.h"
#include "combat/animations/IAnimationEventsOwner.h"
#include "combat/animations/IAnimationOwner.h"
#include "combat/interactions/IVisionOwner.h"
#include "combat/stats/IStatsOwner.h"
#include "combat/weapons/IWeaponOwner.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"

namespace Core::Characters::Behaviors {

void RangeTargetAutoAttackBehavior::Initialize(Core::States::StateMachine* machine) {
  machine->TryGetFromContext(actor);
  Core::Weapons::IWeaponOwner* w = nullptr;
  if (machine->TryGetFromContext(w)) weaponProvider = w->WeaponProvider();
  Core::Animations::IAnimationOwner* a = nullptr;
  if (machine->TryGetFromContext(a)) animationProvider = a->AnimationProvider();
  Core::Animations::IAnimationEventsOwner* e = nullptr;
  if (machine->TryGetFromContext(e)) e->TryGetAnimationEventsReader(eventsReader);
  Core::Stats::IStatsOwner* s = nullptr;
  if (machine->TryGetFromContext(s)) statsProvider = s->StatsProvider();
  Interactions::Detectable::IVisionOwner* v = nullptr;
  if (machine->TryGetFromContext(v) && actor)
    targetProvider = std::make_unique<Interactions::Combat::ActorTargetProvider>(actor->Owner(), v->VisionProvider(), possibleTargets);
}

Core::Weapons::Weapon* RangeTargetAutoAttackBehavior::Weapon() const { return weaponProvider ? weaponProvider->GetWeapon() : nullptr; }

void RangeTargetAutoAttackBehavior::OnEnter() {
  // Clears what an attack cut short by leaving may have left, since OnExit drops the end event
  // that would have reset both flags.
  isAttackInProgress = false;
  canExit = true;
  if (eventsReader) {
    started = eventsReader->OnAttackStarted().Subscribe([this] { canExit = false; });
    releasedSub = eventsReader->OnAttackReleased().Subscribe([this] {
      ValidateTarget();
      if (auto* weapon = Weapon(); weapon && damageData) weapon->Attack(interactionData, damageData);
    });
    ended = eventsReader->OnAttackEnded().Subscribe([this] {
      isAttackInProgress = false;
      canExit = true;
    });
  }
  if (targetProvider) targetProvider->OnEnabled();
}

void RangeTargetAutoAttackBehavior::ValidateTarget() {
  // A living target is kept, even if another is now nearer. TargetAlive comes first because IsDead
  // may be called only on an object that still exists.
  if (TargetAlive() && !target->IsDead()) return;
  targetDeath.Reset();
  target = targetProvider ? targetProvider->GetTarget() : nullptr;
  // A dead target still listed by the vision is no target.
  if (target && target->IsDead()) target = nullptr;
  targetTracker.reset();
  if (!target) return;
  // The tracker shows an object destroyed without a death event; a target that is no
  // engine::Object has none and counts as alive until the pointer is cleared.
  if (auto* o = dynamic_cast<engine::Object*>(target)) targetTracker = o->Tracker();
  targetDeath = target->OnDeath().Subscribe([this](Interactions::Damageable::IDamageable&) {
    targetDeath.Reset();
    target = nullptr;
    targetTracker.reset();
  });
}

void RangeTargetAutoAttackBehavior::OnUpdate() {
  Core::Weapons::Weapon* weapon = Weapon();
  if (isAttackInProgress || !weapon || !weapon->CanAttack()) return;
  ValidateTarget();
  if (!TargetAlive()) return;
  // Set here, not at the started event, so later frames cannot begin a second attack while the aim
  // is still turning.
  isAttackInProgress = true;
  interactionData = Interactions::InteractionData(actor ? actor->Owner() : nullptr, target->Owner());
  TargetDamageDataGenerator generator(statsProvider, weapon->Data() ? weapon->Data()->stats : nullptr);
  damageData = generator.Generate(interactionData);
  // Also serves as the aim provider's callback, so the weapon is looked up when it runs, not
  // captured.
  auto play = [this] {
    if (auto* w = Weapon(); w && w->Data() && animationProvider) animationProvider->Play(w->Data()->attackAnimation);
  };
  if (aimProvider) {
    aimProvider->Aim(damageData->GetDamagePoint(), weapon->transform(), play);
  } else {
    play();
  }
}

void RangeTargetAutoAttackBehavior::OnExit() {
  if (targetProvider) targetProvider->OnDisabled();
  if (aimProvider) aimProvider->Revert(nullptr);
  started.Reset();
  releasedSub.Reset();
  ended.Reset();
  targetDeath.Reset();
}

}  // namespace Core::Characters::Behaviors
