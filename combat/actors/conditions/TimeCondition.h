#pragma once
// Done once a delay has run out since the state was entered: `firstTimeDuration` until one wait
// has been completed, `duration` afterwards (a range is drawn anew at each entry), in seconds of
// scaled game time. An entry left early keeps the first duration for the next one.
//
// With isLevelStateHasImpact the delay pauses while the level is Completed, Failed, Paused or
// picking upgrades, and resumes on Started, Revive and UpgradesCompleted; None changes nothing.
// Leaving the state kills the delay without firing it; so does destroying the machine.
#include <string_view>

#include "core/boot/ILevelsManager.h"
#include "core/states/StateMachine.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/ChangableFloat.h"

namespace Core::Characters::Conditions {

class TimeCondition : public Core::States::StateCondition {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.TimeCondition";
  using ChangableFloat = Features::SimpleAnimation::ChangableFloat;

  ChangableFloat firstTimeDuration;
  ChangableFloat duration;
  bool isLevelStateHasImpact = true;

  TimeCondition() = default;
  ~TimeCondition() override { delayedTween.Kill(); }

  void Initialize(Core::States::StateMachine*) override { isFirstTime = true; }
  void OnEnter() override;
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override;
  bool IsDone() override { return isDone; }

  template <class V>
  void Fields(V& v) {
    v("firstTimeDuration", firstTimeDuration);
    v("duration", duration);
    v("isLevelStateHasImpact", isLevelStateHasImpact);
  }

 private:
  void OnLevelStateChanged(LevelState state);

  bool isDone = false;
  bool isFirstTime = true;
  tween::Tween delayedTween;
  engine::Subscription levelState;
};

}  // namespace Core::Characters::Conditions
