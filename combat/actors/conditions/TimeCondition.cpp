/*
 * Runs a delayed call from entry to exit and lets level-state changes pause or resume it; the call
 * sets the flag that IsDone reports.
 */
#include "combat/actors/conditions/TimeCondition.h"

namespace Core::Characters::Conditions {

void TimeCondition::OnEnter() {
  isDone = false;
  if (isLevelStateHasImpact) {
    levelState = Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe([this](LevelState s) { OnLevelStateChanged(s); });
  }
  // With 5 for the first time and 2 afterwards, an entry left after 3 seconds makes the next wait
  // 5 again; once a wait completes, later ones take 2.
  float seconds = isFirstTime ? firstTimeDuration.Value() : duration.Value();
  delayedTween.Kill();
  delayedTween = tween::DelayedCall(seconds, [this] {
    delayedTween = {};
    isFirstTime = false;
    isDone = true;
  });
}

void TimeCondition::OnExit() {
  levelState.Reset();
  delayedTween.Kill();
  delayedTween = {};
}

void TimeCondition::OnLevelStateChanged(LevelState state) {
  switch (state) {
    case LevelState::Started:
    case LevelState::Revive:
    case LevelState::UpgradesCompleted:
      delayedTween.Play();
      break;
    case LevelState::Completed:
    case LevelState::Failed:
    case LevelState::Pause:
    case LevelState::UpgradesStarted:
      delayedTween.Pause();
      break;
    case LevelState::None:
      break;
  }
}

}  // namespace Core::Characters::Conditions
