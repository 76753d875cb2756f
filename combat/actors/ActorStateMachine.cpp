/*
 * Ties a state machine to one actor: Initialize sets the actor and enters the start state, and
 * lookups made by the states search the components on the actor's object.
 */
#include "combat/actors/ActorStateMachine.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters {

void ActorStateMachine::Initialize(IActor* inputActor) {
  // The actor first: the lookups made while the states are built go through it.
  actor = inputActor;
  CreateStates();
  ChangeCurrentState(startState);
}

bool ActorStateMachine::FindInContext(Core::States::ContextRequest& request) {
  // With no actor or owner the search is skipped, and the error line names the owner null.
  engine::Transform* owner = actor ? actor->Owner() : nullptr;
  if (owner) {
    for (auto* candidate : owner->gameObject()->GetComponents<Core::States::IContextProperty>()) {
      if (request.Offer(candidate)) return true;
    }
  }
  std::string name = request.typeName;
  // Turns C++ scope marks into dots, so Core::Stats::IStatsProvider is logged as
  // Core.Stats.IStatsProvider.
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
  engine::Debug::LogError("StateMachine cannot find attribute <" + name + "> on context object <" +
                              (owner ? owner->gameObject()->name : std::string("null")) + ">.",
                          gameObject());
  return false;
}

}  // namespace Core::Characters
