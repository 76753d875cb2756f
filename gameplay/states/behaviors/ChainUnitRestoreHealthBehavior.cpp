/*
 * Refills the unit's health on each entry by adding the full maximum to whatever is left.
 */
#include "gameplay/states/behaviors/ChainUnitRestoreHealthBehavior.h"

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitRestoreHealthBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

void ChainUnitRestoreHealthBehavior::OnEnter() {
  canExit = true;
  if (!chainUnit || !chainUnit->HealthProvider()) return;
  // Relies on the cap in Add: at 30 of 100 the sum would be 130, and the health ends at 100.
  chainUnit->HealthProvider()->Add(chainUnit->HealthProvider()->MaxValue());
}

void ChainUnitRestoreHealthBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors::Combat
