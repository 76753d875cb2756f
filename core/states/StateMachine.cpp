#include "core/states/StateMachine.h"

#include <algorithm>
#include <unordered_set>

#include "core/services/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::States {

namespace {

std::string NameOf(const engine::Object* o) { return o ? "\"" + o->name + "\"" : "(none)"; }

}  // namespace

State::State(const StateData& data, StateMachine* stateMachine) : stateMachine(stateMachine) {
  transitions.reserve(data.transitions.size());
  for (const StateTransition& t : data.transitions) {
    transitions.push_back(t.CreateRuntimeCopy());
    transitions.back().Initialize(stateMachine);
  }
  for (StateBehavior* behavior : data.behaviors) {
    std::unique_ptr<StateBehavior> copy = behavior ? engine::CloneAsset(*behavior) : nullptr;
    if (!copy) {
      engine::Debug::LogError("State " + NameOf(&data) + ": the behaviour " + NameOf(behavior) +
                              " cannot be copied; it is left out.");
      continue;
    }
    copy->Initialize(stateMachine);
    behaviors.push_back(std::move(copy));
  }
  // Room for the frame plan made at every entry: entering a state allocates nothing.
  size_t parts = behaviors.size();
  for (const StateTransition& t : transitions) parts += t.conditions.size();
  frameParts.reserve(parts);
}

void State::Enter() {
  // The plan is made afresh at every entry, so parts swapped in between two entries are seen.
  PlanFrameParts();
  for (size_t i = 0; i < transitions.size(); ++i) transitions[i].OnEnter();
  for (size_t i = 0; i < behaviors.size(); ++i) behaviors[i]->OnEnter();
}

void State::PlanFrameParts() {
  frameParts.clear();
  plannedBehaviors = behaviors.size();
  plannedTransitions = transitions.size();
  for (const auto& behavior : behaviors)
    if (behavior->HasFrameUpdate()) frameParts.push_back(behavior.get());
  for (const StateTransition& t : transitions)
    for (StateCondition* condition : t.conditions)
      if (condition->HasFrameUpdate()) frameParts.push_back(condition);
}

void State::ManualUpdate() {
  // Only the parts with frame work are called, in the order of a full walk (behaviours, then each
  // transition's conditions), so what runs and in which order is as if every part were called.
  // Whether a part has frame work is a fact of its type (an empty, final OnUpdate). The plan is
  // made at every entry; the state's lists are public, so one whose sizes no longer fit them is
  // made again before it is used. A runtime transition's conditions are its own copies, made
  // with the state, and are read at entry.
  if (behaviors.size() != plannedBehaviors || transitions.size() != plannedTransitions) PlanFrameParts();
  // An OnUpdate may change the machine's state; a self-transition then plans this state again
  // with the same parts. The index walk stays valid either way, as the full walk did.
  for (size_t i = 0; i < frameParts.size(); ++i) frameParts[i]->OnUpdate();
}

void State::Exit(std::function<void()> callback) {
  for (size_t i = 0; i < transitions.size(); ++i) transitions[i].OnExit();
  Core::Infrastructure::CoroutineRunner::StartRoutine(ExitRoutine(std::move(callback)));
}

engine::Routine State::ExitRoutine(std::function<void()> callback) {
  // The routine runs on the runner, so it outlives the machine: nothing is touched once the
  // machine is destroyed.
  engine::Ref<StateMachine> machine(stateMachine);
  if (!AllBehaviorsCanExit()) {
    co_await engine::WaitUntil([&machine, this] { return !machine || AllBehaviorsCanExit(); });
  }
  // The machine (which owns this state) is checked before this state is touched again.
  for (size_t i = 0; machine && i < behaviors.size(); ++i) behaviors[i]->OnExit();
  if (machine && callback) callback();
}

bool State::AllBehaviorsCanExit() const {
  for (size_t i = 0; i < behaviors.size(); ++i) {
    if (!behaviors[i]->CanExit()) return false;
  }
  return true;
}

bool State::TryGetAvailableTransition(StateData*& state) const {
  for (size_t i = 0; i < transitions.size(); ++i) {
    if (transitions[i].AllConditionsDone()) {
      state = transitions[i].toState;
      return true;
    }
  }
  state = nullptr;
  return false;
}

void StateMachine::CreateStates() {
  states.clear();
  if (!ValidateStates()) return;
  for (StateData* data : statesData) AddState(data);
}

void StateMachine::AddState(StateData* data) { states.emplace(data, std::make_unique<State>(*data, this)); }

bool StateMachine::ValidateStates() const {
  auto refuse = [this](const std::string& why) {
    engine::Debug::LogError("State machine " + NameOf(gameObject()) + " refuses its states: " + why + ".");
    return false;
  };
  std::unordered_set<const StateData*> listed;
  for (const StateData* data : statesData) {
    if (data == nullptr) return refuse("an entry of statesData is missing");
    if (!listed.insert(data).second) return refuse("the state " + NameOf(data) + " is listed twice");
  }
  if (startState == nullptr || !listed.contains(startState)) {
    return refuse("the start state " + NameOf(startState) + " is not in statesData");
  }
  for (const StateData* data : statesData) {
    for (const StateTransition& t : data->transitions) {
      if (t.toState == nullptr || !listed.contains(t.toState)) {
        return refuse("a transition of " + NameOf(data) + " goes to " + NameOf(t.toState) +
                      ", which is not in statesData");
      }
    }
  }
  return true;
}

void StateMachine::ChangeCurrentState(StateData* data) {
  if (isTransitionProceed) {
    engine::Debug::LogError("State machine " + NameOf(gameObject()) + ": a change to " + NameOf(data) +
                            " was asked for while a change is in progress; refused.");
    return;
  }
  if (!states.contains(data)) {
    engine::Debug::LogError("State machine " + NameOf(gameObject()) + " has no state " + NameOf(data) + ".");
    return;
  }
  isTransitionProceed = true;
  if (currentState == nullptr) {
    EnterState(data);
  } else {
    currentState->Exit([this, data] { EnterState(data); });
  }
}

void StateMachine::EnterState(StateData* data) {
  currentState = states.at(data).get();
  currentStateData = data;
  currentState->Enter();
  isTransitionProceed = false;
}

void StateMachine::ManualUpdate() {
  if (currentState) currentState->ManualUpdate();
}

void StateMachine::ManualLateUpdate() {
  if (isTransitionProceed || currentState == nullptr) return;
  StateData* target = nullptr;
  if (currentState->TryGetAvailableTransition(target)) ChangeCurrentState(target);
}

}  // namespace Core::States
