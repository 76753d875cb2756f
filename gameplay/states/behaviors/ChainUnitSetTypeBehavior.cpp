/*
 * Changes the unit's type on entry and can undo it on exit, with savedType as the one value both
 * directions share.
 */
#include "gameplay/states/behaviors/ChainUnitSetTypeBehavior.h"

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors {

void ChainUnitSetTypeBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
  if (useStartType) SaveStartType();
}

void ChainUnitSetTypeBehavior::OnEnter() {
  canExit = true;
  SetType();
}

void ChainUnitSetTypeBehavior::OnExit() {
  if (revertOnExit) RevertType();
}

void ChainUnitSetTypeBehavior::SetType() {
  if (!chainUnit) return;
  // In this mode savedType keeps the type read in Initialize, so every entry returns to that same
  // type.
  if (useStartType) {
    RevertType();
    return;
  }
  // Has to be read before SetType overwrites it, and is refreshed on each such entry.
  savedType = chainUnit->Type();
  chainUnit->SetType(type);
}

void ChainUnitSetTypeBehavior::RevertType() {
  if (chainUnit) chainUnit->SetType(savedType);
}

void ChainUnitSetTypeBehavior::SaveStartType() {
  if (chainUnit) savedType = chainUnit->Type();
}

}  // namespace Core::Characters::States::Behaviors
