/*
 * Creates both states up front, keyed by type, so entering one is only a lookup; states.at throws
 * for a type not stored here.
 */
#include "core/boot/GameStateMachine.h"

#include "core/boot/GameLoadingState.h"
#include "core/boot/GameLoopState.h"

namespace Core::Infrastructure::GameStates {

GameStateMachine::GameStateMachine(::Infrastructure::Services::ServiceLocator* serviceLocator,
                                   SceneEntryPoint* bootSceneEntryPoint) {
  states[std::type_index(typeid(GameLoadingState))] =
      std::make_unique<GameLoadingState>(this, serviceLocator, bootSceneEntryPoint);
  states[std::type_index(typeid(GameLoopState))] = std::make_unique<GameLoopState>(this);
}

}  // namespace Core::Infrastructure::GameStates
