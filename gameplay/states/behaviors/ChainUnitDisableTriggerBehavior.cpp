/*
 * Disables the trigger on each of the unit's parts at entry. OnExit leaves them as they are, so
 * the triggers stay off after the state until other code enables them.
 */
#include "gameplay/states/behaviors/ChainUnitDisableTriggerBehavior.h"

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitDisableTriggerBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<IUnit>(stateMachine);
}

void ChainUnitDisableTriggerBehavior::OnEnter() {
  canExit = true;
  if (!chainUnit) return;
  for (ChainUnitPart* part : chainUnit->UnitParts()) part->DisableTrigger();
}

void ChainUnitDisableTriggerBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors::Combat
