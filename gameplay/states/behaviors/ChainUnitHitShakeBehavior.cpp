#include "gameplay/states/behaviors/ChainUnitHitShakeBehavior.h"

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitHitShakeBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<IUnit>(stateMachine);
}

void ChainUnitHitShakeBehavior::OnEnter() {
  canExit = true;
  hit.Reset();
  if (!chainUnit) return;
  if (hitSource == HitSource::Unit)
    hit = chainUnit->OnHit.Subscribe([this](::Unit&, ::Unit::IDamageData&) { PlayShakeAnimation(); });
  else if (hitSource == HitSource::Damageable && chainUnit->Damageable())
    hit = chainUnit->Damageable()->OnHit.Subscribe(
        [this](Core::Interactions::Damageable::Damageable&, ::Unit::IDamageData&) { PlayShakeAnimation(); });
}

void ChainUnitHitShakeBehavior::OnExit() {
  if (shakeSequence.IsActive()) shakeSequence.Kill(true);
  hit.Reset();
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
