#pragma once
// The runtime form of one state of one machine: private copies of the template's behaviours and
// transitions (with their conditions).
#include <functional>
#include <memory>
#include <vector>

#include "core/states/StateParts.h"
#include "platform/engine/Routine.h"

namespace Core::States {

class State {
 public:
  /// Copies and initialises the template's transitions (each one's conditions in order), then
  /// its behaviours.
  State(const StateData& data, StateMachine* stateMachine);
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  std::vector<std::unique_ptr<StateBehavior>> behaviors;
  std::vector<StateTransition> transitions;

  /// Conditions OnEnter (transition order, condition order), then behaviours OnEnter.
  void Enter();
  /// Behaviours OnUpdate, then conditions OnUpdate (parts without frame work are skipped).
  void ManualUpdate();
  /// Conditions OnExit at once; then, once every behaviour can exit (checked once per frame on the
  /// routine runner), behaviours OnExit and the callback. Nothing more is called once the machine
  /// has been destroyed.
  void Exit(std::function<void()> callback);
  /// The target of the first transition whose conditions are all done.
  bool TryGetAvailableTransition(StateData*& state) const;

  /// Whether every behaviour can exit (asked in order, stopping at the first that cannot).
  bool AllBehaviorsCanExit() const;

 private:
  engine::Routine ExitRoutine(std::function<void()> callback);
  /// Lists the parts that have frame work, in update order, and notes the list sizes read.
  void PlanFrameParts();

  StateMachine* stateMachine;
  std::vector<IStatePart*> frameParts;  // behaviours, then conditions, whose OnUpdate does work
  size_t plannedBehaviors = 0;          // the sizes of the lists the plan was made from
  size_t plannedTransitions = 0;
};

}  // namespace Core::States
