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
}

void State::Enter() {
  for (size_t i = 0; i < transitions.size(); ++i) transitions[i].OnEnter();
  for (size_t i = 0; i < behaviors.size(); ++i) behaviors[i]->OnEnter();
}

void State::ManualUpdate() {
  for (size_t i = 0; i < behaviors.size(); ++i) behaviors[i]->OnUpdate();
  for (size_t i = 0; i < transitions.size(); ++i) transitions[i].OnUpdate();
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
