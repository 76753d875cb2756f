/*
 * Runs the boot as one routine followed by a chain of callbacks. After the waits, Boot calls
 * StartFromEntryPoint and then RegisterAllServices, handing the latter the change to the game loop
 * as its final step. The order matters: the boot queue is awakened after the boot services and
 * started after the main ones.
 */
#include "core/boot/GameLoadingState.h"

#include "core/boot/GameLoopState.h"
#include "core/boot/GameStateMachine.h"
#include "core/boot/SceneEntryPoint.h"
#include "core/services/CoroutineRunner.h"
#include "core/services/ServiceLocator.h"
#include "platform/debug_panel/DebugPanel.h"
#include "platform/engine/Debug.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"

namespace Core::Infrastructure::GameStates {

GameLoadingState::GameLoadingState(GameStateMachine* stateMachine,
                                   ::Infrastructure::Services::ServiceLocator* serviceLocator,
                                   SceneEntryPoint* bootSceneEntryPoint)
    : stateMachine(stateMachine), serviceLocator(serviceLocator), bootSceneEntryPoint(bootSceneEntryPoint) {}

void GameLoadingState::Enter() { CoroutineRunner::StartRoutine(Boot(stateMachine->shared_from_this())); }

// The parameter is not read; holding it in the routine keeps the machine alive across the waits,
// while the state itself has just a plain pointer.
engine::Routine GameLoadingState::Boot([[maybe_unused]] std::shared_ptr<GameStateMachine> machine) {
  co_await engine::WaitForSeconds(0.1f);
  while (!HalvoraSpace::HalvoraManager::initialized) co_await engine::NextFrame();
  if (HalvoraSpace::Halvora::debug()) debug_panel::DebugPanel::SetOpenTriggerEnabled(true);
  StartFromEntryPoint();
  RegisterAllServices([this] { ChangeState(); });
}

void GameLoadingState::StartFromEntryPoint(const std::function<void()>& callback) {
  serviceLocator->Init();
  // The scene's manual awake is passed as a callback so that it follows the boot services it may
  // rely on.
  serviceLocator->RegisterBootInitializationQueue([this] {
    if (SceneEntryPoint* entryPoint = bootSceneEntryPoint.Get()) {
      entryPoint->SetEnabled(true);
      entryPoint->ManualAwake();
    } else {
      engine::Debug::LogError("The boot scene has no entry point; its initialization queue does not run.");
    }
  });
  if (callback) callback();
}

void GameLoadingState::RegisterAllServices(const std::function<void()>& callback) {
  serviceLocator->RegisterInitializationQueue([this, &callback] {
    // A missing entry point was already logged in the boot phase, so it is skipped here and the
    // game loop is still entered.
    if (SceneEntryPoint* entryPoint = bootSceneEntryPoint.Get()) entryPoint->ManualStart();
    if (callback) callback();
  });
}

// Reached after ManualStart, so the loop begins with the main services registered.
void GameLoadingState::ChangeState() { stateMachine->Enter<GameLoopState>(); }

}  // namespace Core::Infrastructure::GameStates
