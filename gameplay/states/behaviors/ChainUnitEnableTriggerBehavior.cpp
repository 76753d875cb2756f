/*
 * Enables the trigger on each part of the unit Initialize bound, the reverse of
 * ChainUnitDisableTriggerBehavior. Leaving the state does not undo it, and without a bound unit
 * the entry only sets canExit.
 */
#include "gameplay/states/behaviors/ChainUnitEnableTriggerBehavior.h"

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitEnableTriggerBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<IUnit>(stateMachine);
}

void ChainUnitEnableTriggerBehavior::OnEnter() {
  canExit = true;
  if (!chainUnit) return;
  for (ChainUnitPart* part : chainUnit->UnitParts()) part->EnableTrigger();
}

void ChainUnitEnableTriggerBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors::Combat
