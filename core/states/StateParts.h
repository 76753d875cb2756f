#pragma once
// The parts of a data-driven state machine: behaviours (what a state does), conditions (tests
// guarding a transition), transitions, and the context properties behaviours and conditions
// bind to.
#include <memory>
#include <vector>

#include "platform/engine/RefField.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Transform.h"

namespace Core::States {

class StateMachine;
class StateData;

/// Marker of everything a machine's context can supply to behaviours and conditions.
class IContextProperty {
 public:
  virtual ~IContextProperty() = default;
};

/// An object that owns a state machine.
class IStatesOwner : public virtual IContextProperty {
 public:
  /// The transform of the owning object, the machine's context object.
  virtual engine::Transform* Owner() = 0;
};

class IStatePart {
 public:
  virtual ~IStatePart() = default;
  virtual void Initialize(StateMachine* stateMachine) = 0;
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;
  /// Whether OnUpdate does anything. A part whose OnUpdate is empty (and final, so no derived
  /// part can give it work) answers false and the state leaves it out of its per-frame walk.
  virtual bool HasFrameUpdate() const { return true; }
};

/// What a state does. A template asset; every machine works on its own copies.
class StateBehavior : public engine::DataAsset, public IStatePart {
 public:
  /// Whether the state may be left now.
  virtual bool CanExit() = 0;
};

/// A test guarding a transition. A template asset; every machine works on its own copies.
class StateCondition : public engine::DataAsset, public IStatePart {
 public:
  virtual bool IsDone() = 0;
};

/// One way out of a state: to `toState` once every condition is done (always, with none).
class StateTransition : public IStatePart {
 public:
  StateData* toState = nullptr;
  std::vector<StateCondition*> conditions;

  StateTransition() = default;
  StateTransition(StateData* toState, std::vector<StateCondition*> conditions)
      : toState(toState), conditions(std::move(conditions)) {}
  StateTransition(StateTransition&&) noexcept = default;
  StateTransition& operator=(StateTransition&&) noexcept = default;

  /// A runtime copy: the same target and a copy of each condition, in order. A condition that
  /// cannot be copied is logged and left out.
  StateTransition CreateRuntimeCopy() const;

  void Initialize(StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  /// True when every condition is done, asking them in order and stopping at the first that is not.
  bool AllConditionsDone() const {
    for (StateCondition* condition : conditions)
      if (!condition->IsDone()) return false;
    return true;
  }

  template <class V>
  void Fields(V& v) {
    v("toState", toState);
    v("conditions", conditions);
  }

 private:
  std::vector<std::unique_ptr<StateCondition>> ownedConditions;  // the copies of a runtime copy
};

/// The template of one state and, at run time, its identity.
class StateData : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "Core.States.StateData";
  /// Entered, updated and exited in this order.
  std::vector<StateBehavior*> behaviors;
  /// In priority order.
  std::vector<StateTransition> transitions;

  template <class V>
  void Fields(V& v) {
    v("behaviors", behaviors);
    v("transitions", transitions);
  }
};

}  // namespace Core::States
