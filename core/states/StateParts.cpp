/*
 * Clones a transition's template conditions into copies it owns, then passes each lifecycle call
 * to the conditions in list order.
 */
#include "core/states/StateParts.h"

#include "platform/engine/Debug.h"

namespace Core::States {

StateTransition StateTransition::CreateRuntimeCopy() const {
  StateTransition copy;
  copy.toState = toState;
  for (StateCondition* condition : conditions) {
    std::unique_ptr<StateCondition> clone = condition ? engine::CloneAsset(*condition) : nullptr;
    if (!clone) {
      engine::Debug::LogError("State transition: a condition " + std::string(condition ? condition->name : "(none)") +
                              " cannot be copied; it is left out.");
      // With its only condition dropped, the copy has an empty list and AllConditionsDone returns
      // true.
      continue;
    }
    // The pointer is read before the move empties clone; ownedConditions then keeps the object
    // alive for conditions.
    copy.conditions.push_back(clone.get());
    copy.ownedConditions.push_back(std::move(clone));
  }
  return copy;
}

void StateTransition::Initialize(StateMachine* stateMachine) {
  // Entries are used without a null check; CreateRuntimeCopy leaves null ones out.
  for (size_t i = 0; i < conditions.size(); ++i) conditions[i]->Initialize(stateMachine);
}

void StateTransition::OnEnter() {
  for (size_t i = 0; i < conditions.size(); ++i) conditions[i]->OnEnter();
}

void StateTransition::OnUpdate() {
  for (size_t i = 0; i < conditions.size(); ++i) conditions[i]->OnUpdate();
}

void StateTransition::OnExit() {
  for (size_t i = 0; i < conditions.size(); ++i) conditions[i]->OnExit();
}

}  // namespace Core::States
