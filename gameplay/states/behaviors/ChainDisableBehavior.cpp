/*
 * On entry, goes from the bound unit to its transform's parent, takes the ChainUnitsController
 * there and disables the chain under the state-behaviour source.
 */
#include "gameplay/states/behaviors/ChainDisableBehavior.h"

#include "gameplay/chains/ChainUnitsController.h"
#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors {

void ChainDisableBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

void ChainDisableBehavior::OnEnter() {
  canExit = true;
  if (!chainUnit || !chainUnit->transform()->parent()) return;
  auto* controller = chainUnit->transform()->parent()->GetComponent<ChainUnitsController>();
  if (!controller) return;
  controller->DisableChain(ChainUnitsController::StateBehaviorSource, false);
}

// Leaving does not lift the disable; ChainEnableBehavior names the same source when it enables the
// chain.
void ChainDisableBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors
