#pragma once
// The state machine of an actor. Initialize(actor) stores the actor, builds the states (each
// behaviour and condition copy makes its context lookups then) and enters the start state at
// once. The actor ticks it afterwards: ManualUpdate in its Update, ManualLateUpdate in its
// LateUpdate; before Initialize it has no state and is not ticked.
//
// Lookups answer from the actor's own object only (neither children nor parents): the first
// component there of the asked type, which is the actor itself for the owner interfaces it
// implements. A failed lookup writes one error line, with this machine's object as context:
//   StateMachine cannot find attribute <{full type name}> on context object <{owner name}>.
#include <string_view>

#include "combat/actors/IActor.h"
#include "core/states/StateMachine.h"

namespace Core::Characters {

class ActorStateMachine : public Core::States::StateMachine {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.ActorStateMachine";

  void Initialize(IActor* inputActor);
  IActor* Actor() const { return actor; }
  /// Whether Initialize has run (the actor ticks only then).
  bool IsInitialized() const { return currentState != nullptr; }

 protected:
  bool FindInContext(Core::States::ContextRequest& request) override;

 private:
  IActor* actor = nullptr;  // the actor holding this machine (on the same object or a parent)
};

}  // namespace Core::Characters
