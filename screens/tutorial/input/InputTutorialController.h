#pragma once
// The input tutorial of the level scene. Times are seconds of game time; drags are in screen
// pixels.
//
// First level: at the end of each level load on level 1, first stage, after 0.3 s the menu makes
// way for the tap-to-play screen; tapping it starts the level (it raises the menu's Play signal)
// and then shows a one-time hint for the control scheme: with joystick input a hand moving over
// the joystick until the player drags more than 5 px in a frame, with touch input (after
// delayToTapTutorial) a tap hint that freezes the game (time scale 0) until the next press. A
// later stage of level 1 has started on its own and gets no tap-to-play screen, and a Play press
// in the 0.3 s before the screen would come up starts the level alone: the screen stays away, so
// the Play signal is raised once.
//
// Every level: while play runs (from Started, Revive or UpgradesCompleted to the next Completed,
// Failed, Pause or UpgradesStarted), maxTimeWithoutInput seconds without a drag bring the
// joystick hint back until the next drag. Each hint request counts against maxRepeatCount per
// stage (reset at Started); a request past it shows nothing but still holds the idle time at 0
// until the next drag.
//
// The remote record "InputTutorialData" tunes it; a negative or non-finite maxTimeWithoutInput
// and a negative maxRepeatCount are refused with an error line and the defaults kept. A freeze of
// the tap hint is undone when the controller goes with its scene.
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "core/boot/ILevelsManager.h"
#include "core/saves/RemoteDataBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"
#include "screens/tutorial/input/UITapToPlayTutorial.h"

class InputTutorialController : public engine::Behaviour,
                                public Core::Infrastructure::IManualStartOwner,
                                public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "InputTutorialController";
  /// Seconds between a level load's end and the tap-to-play screen.
  static constexpr float OpeningDelay = 0.3f;
  /// A drag longer than this (pixels in one frame) counts as input.
  static constexpr float DragThreshold = 5.0f;

  struct RemoteData : RemoteDataBase {
    bool isEnabled = true;
    float maxTimeWithoutInput = 4;
    int maxRepeatCount = 99;
    bool isTapFtueTutorialDisabled = false;
    bool isJoystickFtueTutorialDisabled = false;
    bool isJoystickRepeatTutorialDisabled = false;
    template <class V>
    void Fields(V& v) {
      v("isEnabled", isEnabled);
      v("maxTimeWithoutInput", maxTimeWithoutInput);
      v("maxRepeatCount", maxRepeatCount);
      v("isTapFtueTutorialDisabled", isTapFtueTutorialDisabled);
      v("isJoystickFtueTutorialDisabled", isJoystickFtueTutorialDisabled);
      v("isJoystickRepeatTutorialDisabled", isJoystickRepeatTutorialDisabled);
    }
  };

  float delayToTapTutorial = 1;
  engine::Ref<UITapToPlayTutorial> tapToPlayTutorial;
  bool isOverwriteDataFromRemote = true;
  RemoteData remoteData;

  void ManualStart() override;
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;

  bool IsTutorialDisplayed() const { return isTutorialDisplayed; }
  float TimeWithoutInput() const { return timeWithoutInput; }
  int RepeatCount() const { return repeatCount; }
  bool IsIdleWatchRunning() const { return engine::IsRunning(trackingRoutine); }
  bool IsFirstLevelHintRunning() const { return engine::IsRunning(ftueTrackingRoutine); }

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("delayToTapTutorial", delayToTapTutorial);
    v("tapToPlayTutorial", tapToPlayTutorial);
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

 private:
  void OnLevelLoadEnd();
  void OnLevelStateChanged(LevelState state);
  void ShowTapToPlay();
  void OnTapToPlayPressed();
  void StartIdleWatch();
  void StopIdleWatch();
  void RequestJoystickHint();
  void RequestTapHint();
  /// Counts a request; true when it may still show a hint.
  bool CountRequest();
  void RestoreTimeScale();
  engine::Routine JoystickFtue();
  engine::Routine TapFtue();
  engine::Routine Idle();

  bool isTutorialDisplayed = false;
  engine::RoutineHandle trackingRoutine;
  engine::RoutineHandle ftueTrackingRoutine;
  float timeWithoutInput = 0;
  int repeatCount = 0;
  bool timeFrozen = false;
  float rememberedTimeScale = 1;
  tween::Tween openingCall;
  engine::Subscription levelState;
  engine::Subscription levelLoadEnd;
  engine::Subscription earlyPlay;
  engine::Subscription tapPressed;
};
