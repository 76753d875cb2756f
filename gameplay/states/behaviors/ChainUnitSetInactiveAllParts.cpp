/*
 * Deactivates the objects of the unit's parts on entry; the parts stay in the unit's list.
 */
#include "gameplay/states/behaviors/ChainUnitSetInactiveAllParts.h"

#include "gameplay/states/ContextBinding.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters::States::Behaviors {

void ChainUnitSetInactiveAllParts::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

void ChainUnitSetInactiveAllParts::OnEnter() {
  canExit = true;
  DestroyParts();
}

void ChainUnitSetInactiveAllParts::DestroyParts() {
  if (!chainUnit) return;
  const auto& parts = chainUnit->UnitParts();
  // The test runs before the decrement, so the unsigned index never wraps inside the loop: three
  // parts give 2, 1, 0, and an empty list gives no pass.
  for (size_t i = parts.size(); i-- > 0;) parts[i]->gameObject()->SetActive(false);
}

void ChainUnitSetInactiveAllParts::OnExit() {}

}  // namespace Core::Characters::States::Behaviors
