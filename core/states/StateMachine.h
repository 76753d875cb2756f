#pragma once
// A state machine whose states, behaviours and transitions are data assets. The owner builds the
// states once (CreateStates, then ChangeCurrentState(startState)), then calls ManualUpdate every
// frame and ManualLateUpdate late in every frame. A transition is taken in the late step once
// all its conditions are done; the state is left once all its behaviours can exit.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/states/State.h"
#include "core/states/StateParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/TypeName.h"

namespace Core::States {

/// A lookup of one kind of context property, handed to the concrete machine.
class ContextRequest {
 public:
  /// The asked type's name, for error lines.
  std::string typeName;
  /// Takes the candidate when it is of the asked type; true when taken.
  virtual bool Offer(IContextProperty* candidate) = 0;

 protected:
  ~ContextRequest() = default;
};

class StateMachine : public engine::Behaviour {
 public:
  /// The state entered first.
  StateData* startState = nullptr;
  /// Every state the machine can be in.
  std::vector<StateData*> statesData;
  StateData* currentStateData = nullptr;
  State* currentState = nullptr;
  std::unordered_map<const StateData*, std::unique_ptr<State>> states;


  /// The current state's per-frame step.
  virtual void ManualUpdate();
  /// Takes the current state's first available transition, unless a change is in progress.
  virtual void ManualLateUpdate();

  /// Binds a context property (the owner interfaces behaviours and conditions need).
  template <class T>
    requires std::is_base_of_v<IContextProperty, T>
  bool TryGetFromContext(T*& component) {
    struct Request final : ContextRequest {
      T*& out;
      explicit Request(T*& out) : out(out) { typeName = engine::TypeNameOf<T>(); }
      bool Offer(IContextProperty* candidate) override {
        if (auto* t = dynamic_cast<T*>(candidate)) {
          out = t;
          return true;
        }
        return false;
      }
    } request(component);
    component = nullptr;
    return FindInContext(request);
  }

  /// Changes to the state of `data`: exits the current one (waiting for its behaviours), then
  /// enters the new one. Refused, with an error line, while a change is in progress or for a
  /// state the machine does not have.
  void ChangeCurrentState(StateData* data);
  /// Whether a change is in progress.
  bool IsTransitionProceed() const { return isTransitionProceed; }

  template <class V>
  void Fields(V& v) {
    v("startState", startState);
    v("statesData", statesData);
  }

 protected:
  /// Builds a runtime state for every entry of statesData. Data that breaks the rules (a state
  /// listed twice or missing, a start or target state not in the list) is refused with an error
  /// line and no state is built.
  void CreateStates();
  /// The concrete machine's lookup on its context object.
  virtual bool FindInContext(ContextRequest& request) = 0;

 private:
  void AddState(StateData* data);
  bool ValidateStates() const;
  void EnterState(StateData* data);

  bool isTransitionProceed = false;
};

}  // namespace Core::States
