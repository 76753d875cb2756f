/*
 * Raises the unit's death notification on each entry, with no guard against repeats here.
 */
#include "gameplay/states/behaviors/UnitInvokeDeathBehavior.h"

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void UnitInvokeDeathBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

void UnitInvokeDeathBehavior::OnEnter() {
  // Set before the call, so code run by InvokeOnDeath already finds canExit true.
  canExit = true;
  if (chainUnit) chainUnit->InvokeOnDeath();
}

void UnitInvokeDeathBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors::Combat
