/*
 * Starts the game from Awake in a fixed order: settings, loading screen, then the loading state,
 * so the screen is up before services are registered. A missing loading screen is logged and the
 * boot goes on; a missing service locator stops it.
 */
#include "core/boot/GameLoader.h"

#include <memory>

#include "core/boot/GameLoadingState.h"
#include "core/boot/GameStateMachine.h"
#include "core/boot/SceneEntryPoint.h"
#include "core/services/LoadingScreen.h"
#include "core/services/SceneLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/QualitySettings.h"

namespace Core::Infrastructure {

void GameLoader::Awake() {
  SetGameSettings();
  SetLoadingScreen();
  EnterGameLoadingState();
}

void GameLoader::SetGameSettings() {
  engine::Input::SetMultiTouchEnabled(false);
  engine::QualitySettings::SetVSyncCount(0);
  engine::Application::SetTargetFrameRate(60);
  // The boot routine waits in game time, so a time scale left at 0 would hold it up.
  engine::Time::setTimeScale(1);
}

void GameLoader::SetLoadingScreen() {
  if (sceneLoader == nullptr || !loadingScreen) {
    engine::Debug::LogError("GameLoader: the scene loader or the loading screen is not set.");
    return;
  }
  sceneLoader->loadingScreen = loadingScreen;
  loadingScreen->Show();
}

void GameLoader::EnterGameLoadingState() {
  if (serviceLocator == nullptr) {
    engine::Debug::LogError("GameLoader: no service locator is set; the game cannot start.");
    return;
  }
  // Must be owned by a shared_ptr because GameLoadingState::Enter calls shared_from_this; the boot
  // routine's copy keeps the machine alive after this function returns.
  auto stateMachine = std::make_shared<GameStates::GameStateMachine>(serviceLocator, sceneEntryPoint.Get());
  stateMachine->Enter<GameStates::GameLoadingState>();
}

}  // namespace Core::Infrastructure
