/*
 * Runs two coroutines over one hint state: a first-level hint started by the tap-to-play press,
 * and an idle watch restarted by level state changes. Both ask for hints through CountRequest, so
 * they share isTutorialDisplayed and the repeat count. ManualStart has to run first, since it
 * reads the remote record and makes the subscriptions that drive the rest. OnDestroy ends those
 * subscriptions and gives back a frozen time scale.
 */
#include "screens/tutorial/input/InputTutorialController.h"

#include <cmath>
#include <string>

#include "core/extensions/RoutineExtensions.h"
#include "core/services/SceneLoader.h"
#include "core/ui/IMenuUIProvider.h"
#include "gameplay/input/InputSystem.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "publisher_sdk/HalvoraManager.h"
#include "screens/tutorial/input/TutorialUIProvider.h"

using Core::MainMenu::IMenuUIProvider;

void InputTutorialController::HandleRemoteData(RemoteDataBase*) {
  // The overwrite comes before the checks, so they test the values that will really be used. Each
  // bad field falls back alone and the others keep what they were given.
  OverwriteFromRemote(isOverwriteDataFromRemote, HalvoraSpace::HalvoraManager::remoteConfig.InputTutorialData, remoteData,
                      "InputTutorialData");
  const RemoteData defaults;
  const std::string prefix = std::string(RemoteConfigLogTag) + "InputTutorialData: ";
  // The finite test is needed beside the sign test: NaN < 0 is false, so NaN would pass, and the
  // idle comparison against it would then never be true.
  if (!std::isfinite(remoteData.maxTimeWithoutInput) || remoteData.maxTimeWithoutInput < 0) {
    engine::Debug::LogError(prefix + "maxTimeWithoutInput " + std::to_string(remoteData.maxTimeWithoutInput) +
                            " is not a time; keeping " + std::to_string(defaults.maxTimeWithoutInput) + ".");
    remoteData.maxTimeWithoutInput = defaults.maxTimeWithoutInput;
  }
  // Zero is accepted and means no hints: the first request raises the count to 1, and 1 <= 0 is
  // false.
  if (remoteData.maxRepeatCount < 0) {
    engine::Debug::LogError(prefix + "maxRepeatCount " + std::to_string(remoteData.maxRepeatCount) +
                            " is below 0; keeping " + std::to_string(defaults.maxRepeatCount) + ".");
    remoteData.maxRepeatCount = defaults.maxRepeatCount;
  }
}

void InputTutorialController::ManualStart() {
  HandleRemoteData();
  // When disabled nothing is subscribed, so neither the tap-to-play screen nor the idle watch can
  // start.
  if (!remoteData.isEnabled) return;
  levelState = Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe(
      [this](LevelState state) { OnLevelStateChanged(state); });
  levelLoadEnd =
      Infrastructure::Services::SceneLoader::OnLevelLoadEnd.Subscribe([this] { OnLevelLoadEnd(); });
}

void InputTutorialController::OnDestroy() {
  // The handlers and the delayed call capture this, so they have to end with the controller.
  levelState.Reset();
  levelLoadEnd.Reset();
  earlyPlay.Reset();
  tapPressed.Reset();
  openingCall.Kill();
  // A tap hint that froze the game gives the time back when its scene goes.
  RestoreTimeScale();
}

void InputTutorialController::OnLevelLoadEnd() {
  // The first level has index 1, but its first stage has index 0.
  if (GameLevelsManager::CurrentLevelIndex() != 1) return;
  // Later stages of the first level start on their own: no tap-to-play over a running stage.
  if (GameLevelsManager::CurrentStageIndex() != 0) return;
  if (openingCall.IsActive() || tapPressed.Active()) return;  // an opening is on its way already
  // A Play press before the screen comes up has started the level: the screen stays away, so
  // the level is not started a second time through it.
  earlyPlay = IMenuUIProvider::PlayButtonClicked.Subscribe([this] {
    earlyPlay.Reset();
    openingCall.Kill();
    openingCall = {};
  });
  openingCall = tween::DelayedCall(OpeningDelay, [this] {
                  openingCall = {};
                  // The watch for an early press ends before the screen comes up, so the Play
                  // signal that the tap raises later does not reach it.
                  earlyPlay.Reset();
                  ShowTapToPlay();
                }).SetTarget(gameObject());
}

void InputTutorialController::ShowTapToPlay() {
  UITapToPlayTutorial* screen = tapToPlayTutorial.Get();
  // Checked before the menu is hidden, so without a screen the player still has the menu to start
  // from.
  if (screen == nullptr) {
    engine::Debug::LogError("Something wrong: InputTutorialController: no tap-to-play screen is set; the menu stays.");
    return;
  }
  IMenuUIProvider::Hide();
  IMenuUIProvider::HideBattleTab();
  // Activation comes first because the screen wires its button in OnEnable.
  screen->gameObject()->SetActive(true);
  screen->Show();
  tapPressed = screen->OnButtonPressed.Subscribe([this] { OnTapToPlayPressed(); });
}

void InputTutorialController::OnTapToPlayPressed() {
  // The subscription ends inside its own raise (the event raises a snapshot).
  tapPressed.Reset();
  if (UITapToPlayTutorial* screen = tapToPlayTutorial.Get()) screen->gameObject()->SetActive(false);
  IMenuUIProvider::PlayButtonClicked();
  // Without a remote input record the touch scheme is assumed.
  const bool joystick = InputSystem::Remote != nullptr && InputSystem::Remote->useJoystickInput;
  engine::StopRoutine(ftueTrackingRoutine);
  ftueTrackingRoutine = engine::StartRoutine(joystick ? JoystickFtue() : TapFtue(), this);
}

engine::Routine InputTutorialController::JoystickFtue() {
  if (remoteData.isJoystickFtueTutorialDisabled) co_return;
  RequestJoystickHint();
  while (true) {
    // The length of the drag counts, not each axis: (3, 4) is exactly 5 and is not enough, while
    // (4, 4) is about 5.7 and ends the hint.
    if (InputSystem::GetAxis().magnitude() > DragThreshold) {
      isTutorialDisplayed = false;
      TutorialUIProvider::HideJoystickMoveTutorial();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine InputTutorialController::TapFtue() {
  if (remoteData.isTapFtueTutorialDisabled) co_return;
  co_await engine::WaitForSeconds(delayToTapTutorial);
  // Read before the freeze, so that the release returns to the speed the game had and not to a
  // fixed 1.
  rememberedTimeScale = engine::Time::timeScale();
  RequestTapHint();
  engine::Time::setTimeScale(0);
  timeFrozen = true;
  // Polls by frame and not by seconds, because game time stands still until the press.
  while (true) {
    if (engine::Input::GetMouseButtonDown(0)) {
      RestoreTimeScale();
      isTutorialDisplayed = false;
      TutorialUIProvider::HideTapMoveTutorial();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void InputTutorialController::RestoreTimeScale() {
  // Acts once per freeze. Without the flag, the call from OnDestroy would write a stale scale over
  // one set elsewhere since.
  if (!timeFrozen) return;
  timeFrozen = false;
  engine::Time::setTimeScale(rememberedTimeScale);
}

void InputTutorialController::OnLevelStateChanged(LevelState state) {
  switch (state) {
    case LevelState::Started:
      // Only a start clears the count; a revive or finished upgrades resume the watch with what is
      // left of the allowance.
      repeatCount = 0;
      StartIdleWatch();
      break;
    case LevelState::Revive:
    case LevelState::UpgradesCompleted:
      StartIdleWatch();
      break;
    case LevelState::Completed:
    case LevelState::Failed:
    case LevelState::Pause:
    case LevelState::UpgradesStarted:
      StopIdleWatch();
      break;
    default:
      break;
  }
}

void InputTutorialController::StartIdleWatch() {
  // Stopping first keeps a single watch running when two starting states follow each other, such
  // as Started and then UpgradesCompleted.
  StopIdleWatch();
  trackingRoutine = engine::StartRoutine(Idle(), this);
}

void InputTutorialController::StopIdleWatch() {
  Extensions::StopCoroutineSafe(this, trackingRoutine);
  trackingRoutine = {};
  // The routine can no longer take its hint down once stopped, so that is done here.
  if (isTutorialDisplayed) {
    isTutorialDisplayed = false;
    TutorialUIProvider::HideJoystickMoveTutorial();
  }
}

engine::Routine InputTutorialController::Idle() {
  if (remoteData.isJoystickRepeatTutorialDisabled) co_return;
  while (true) {
    // Keeps the idle time from building up behind a hint, so after the drag that hides it the full
    // wait starts again.
    if (isTutorialDisplayed) timeWithoutInput = 0;
    if (InputSystem::GetAxis().magnitude() > DragThreshold) {
      if (isTutorialDisplayed) {
        isTutorialDisplayed = false;
        TutorialUIProvider::HideJoystickMoveTutorial();
      }
      timeWithoutInput = 0;
    } else {
      timeWithoutInput += engine::Time::deltaTime();
    }
    // With the default of 4, the first frame that takes the sum above 4 seconds makes the request.
    // That sets isTutorialDisplayed, and the next frame starts again from 0, so the request is not
    // repeated each frame.
    if (timeWithoutInput > remoteData.maxTimeWithoutInput) RequestJoystickHint();
    co_await engine::NextFrame();
  }
}

bool InputTutorialController::CountRequest() {
  // Set even when the limit is passed. With a maxRepeatCount of 2, requests 1 and 2 return true;
  // the third returns false but still marks a hint as displayed, which holds the idle time down.
  isTutorialDisplayed = true;
  ++repeatCount;
  return repeatCount <= remoteData.maxRepeatCount;
}

void InputTutorialController::RequestJoystickHint() {
  if (CountRequest()) TutorialUIProvider::ShowJoystickMoveTutorial();
}

void InputTutorialController::RequestTapHint() {
  if (CountRequest()) TutorialUIProvider::ShowTapMoveTutorial();
}
