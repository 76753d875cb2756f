/*
 * Copies the two configured damage settings onto the unit's Damageable at each entry; Initialize
 * has to bind the unit first, and without a unit or Damageable the entry only sets canExit.
 */
#include "gameplay/states/behaviors/ChainUnitDamageableBehavior.h"

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitDamageableBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

void ChainUnitDamageableBehavior::OnEnter() {
  canExit = true;
  if (!chainUnit || !chainUnit->Damageable()) return;
  chainUnit->Damageable()->SetDamageMultiplier(damageMultiplier);
  chainUnit->Damageable()->SetCriticalDamageEnable(isCriticalDamageEnabled);
}

void ChainUnitDamageableBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors::Combat
