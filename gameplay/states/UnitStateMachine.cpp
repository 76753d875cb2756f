/*
 * Builds a unit's states and answers their context lookups by offering the IContextProperty
 * components of the unit's object one by one until the request accepts one.
 */
#include "gameplay/states/UnitStateMachine.h"

#include "gameplay/chains/IUnit.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters::States {

void UnitStateMachine::Initialize(IUnit* owner) {
  // Stored before the states are created and the start state is entered, because FindInContext
  // reaches the context object only through this field.
  unit = owner;
  CreateStates();
  ChangeCurrentState(startState);
}

bool UnitStateMachine::FindInContext(Core::States::ContextRequest& request) {
  engine::Transform* owner = unit ? unit->Owner() : nullptr;
  engine::GameObject* context = owner ? owner->gameObject() : nullptr;
  if (context)
    for (Core::States::IContextProperty* candidate : context->GetComponents<Core::States::IContextProperty>())
      if (request.Offer(candidate)) return true;
  engine::Debug::LogError("StateMachine cannot find property <" + request.typeName + "> on context object <" +
                              (context ? context->name : std::string("none")) + ">.",
                          this);
  return false;
}

}  // namespace Core::Characters::States
