/*
 * Counterpart of ChainDisableBehavior: on entry, finds the ChainUnitsController on the parent of
 * the unit's transform and enables the chain under the same source.
 */
#include "gameplay/states/behaviors/ChainEnableBehavior.h"

#include "gameplay/chains/ChainUnitsController.h"
#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors {

void ChainEnableBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

void ChainEnableBehavior::OnEnter() {
  // Set ahead of the early returns, so canExit is true even when the unit, its parent or the
  // controller is absent.
  canExit = true;
  if (!chainUnit || !chainUnit->transform()->parent()) return;
  auto* controller = chainUnit->transform()->parent()->GetComponent<ChainUnitsController>();
  if (!controller) return;
  controller->EnableChain(ChainUnitsController::StateBehaviorSource);
}

void ChainEnableBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors
