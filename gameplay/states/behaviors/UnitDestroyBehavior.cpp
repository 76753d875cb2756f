/*
 * Destroys the unit's game object as soon as the state is entered.
 */
#include "gameplay/states/behaviors/UnitDestroyBehavior.h"

#include "gameplay/states/ContextBinding.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters::States::Behaviors::Combat {

void UnitDestroyBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  unit = BindChainUnit<IUnit>(stateMachine);
}

void UnitDestroyBehavior::OnEnter() {
  canExit = true;
  // Kept as the last step, since the machine that runs this behaviour belongs to the object being
  // destroyed.
  if (unit) engine::Destroy(unit->gameObject());
}

void UnitDestroyBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors::Combat
