#include "gameplay/states/behaviors/ChainUnitPartsHitBehavior.h"

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitPartsHitBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<IUnit>(stateMachine);
}

void ChainUnitPartsHitBehavior::OnEnter() {
  canExit = true;
  partHits.Reset();
  if (!chainUnit) return;
  for (ChainUnitPart* part : chainUnit->UnitParts())
    partHits += part->OnHit.Subscribe([this](ChainUnitPart&, Unit::IDamageData& data) { chainUnit->InvokeOnHit(data); });
}

void ChainUnitPartsHitBehavior::OnExit() { partHits.Reset(); }

}  // namespace Core::Characters::States::Behaviors::Combat
