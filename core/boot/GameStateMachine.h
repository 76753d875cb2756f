#pragma once
// The top-level state machine: carries the game from a cold start (GameLoadingState) to the first
// level (GameLoopState). It runs once per process and is kept alive by the boot routine that
// drives it.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "core/boot/GameStates.h"

class SceneEntryPoint;
namespace Infrastructure::Services {
class ServiceLocator;
}

namespace Core::Infrastructure::GameStates {

class GameStateMachine : public std::enable_shared_from_this<GameStateMachine> {
 public:
  GameStateMachine(::Infrastructure::Services::ServiceLocator* serviceLocator, SceneEntryPoint* bootSceneEntryPoint);
  GameStateMachine(const GameStateMachine&) = delete;
  GameStateMachine& operator=(const GameStateMachine&) = delete;

  /// Exits the current state (if any), makes TState current and enters it.
  template <class TState>
  void Enter() {
    ChangeState<TState>()->Enter();
  }
  template <class TState, class TAttachment>
  void Enter(TAttachment attachment) {
    ChangeState<TState>()->Enter(std::move(attachment));
  }

  IExitableState* CurrentState() const { return currentState; }

 private:
  template <class TState>
  TState* ChangeState() {
    if (currentState != nullptr) currentState->Exit();
    TState* state = GetState<TState>();
    currentState = state;
    return state;
  }
  template <class TState>
  TState* GetState() {
    return static_cast<TState*>(states.at(std::type_index(typeid(TState))).get());
  }

  std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> states;
  IExitableState* currentState = nullptr;
};

}  // namespace Core::Infrastructure::GameStates
