#include "gameplay/states/behaviors/ChainUnitHitShakeBehavior.h"

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitHitShakeBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<IUnit>(stateMachine);
  // Subscribed as the machine is set up, so that the first hit (in the middle of play) makes no
  // subscription; an entry subscribes again only when the event is another one by then.
  Listen();
}

void ChainUnitHitShakeBehavior::OnEnter() {
  canExit = true;
  entered = true;
  Listen();
}

// The hit subscription is made once and kept across entries (a unit enters and leaves its hit
// state on every hit): the handler does nothing outside the state, and the subscription is made
// again only when the event it listens to is another one.
void ChainUnitHitShakeBehavior::Listen() {
  const void* source = nullptr;
  if (chainUnit && hitSource == HitSource::Unit) source = &chainUnit->OnHit;
  else if (chainUnit && hitSource == HitSource::Damageable && chainUnit->Damageable()) source = &chainUnit->Damageable()->OnHit;
  if (source == hitEvent && hit.Active()) return;
  hit.Reset();
  hitEvent = source;
  if (source == nullptr) return;
  if (hitSource == HitSource::Unit)
    hit = chainUnit->OnHit.Subscribe([this](::Unit&, ::Unit::IDamageData&) {
      if (entered) PlayShakeAnimation();
    });
  else
    hit = chainUnit->Damageable()->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&, ::Unit::IDamageData&) {
      if (entered) PlayShakeAnimation();
    });
}

void ChainUnitHitShakeBehavior::OnExit() {
  entered = false;
  if (shakeSequence.IsActive()) shakeSequence.Kill(true);
}

void ChainUnitHitShakeBehavior::PlayShakeAnimation() {
  if (!chainUnit) return;
  if (shakeSequence.IsActive()) shakeSequence.Kill(true);
  shakeSequence = tween::Sequence::Create();
  for (ChainUnitPart* part : chainUnit->UnitParts())
    if (engine::Transform* gfx = part->Gfx()) shakeSequence.Join(punchPreset.CreateTween(gfx, {}));
  shakeSequence.SetUpdate(false).SetTarget(chainUnit);
  shakeSequence.Play();
}

}  // namespace Core::Characters::States::Behaviors::Combat
