#pragma once
// Moves an object through the world positions its path points have when Play is called, along a
// Catmull-Rom curve (resolution 10), over animationDuration seconds after animationDelay, eased by
// animationCurve, in game time. Play stops a running move first; Stop kills it, first jumping to
// the path's end with completeAnimationWhenStop.
#include <string_view>
#include <vector>

#include "combat/animations/AnimationBase.h"
#include "platform/engine/RefField.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/ChangableCurve.h"
#include "ui_anim/presets/ChangableFloat.h"

namespace Core::Animations::Presets {

class PathAnimation : public Core::Units::Animation::AnimationBase {
 public:
  static constexpr std::string_view TypeName = "Core.Animations.Presets.PathAnimation";

  engine::Ref<engine::Transform> animatedObject;
  std::vector<engine::Ref<engine::Transform>> pathPoints;
  Features::SimpleAnimation::ChangableFloat animationDuration = 1.0f;
  Features::SimpleAnimation::ChangableFloat animationDelay = 0.0f;
  Features::SimpleAnimation::ChangableCurve animationCurve;
  bool completeAnimationWhenStop = false;

  PathAnimation() = default;

  void Play(std::function<void()> callback = {}) override;
  void Stop(std::function<void()> callback = {}) override;
  void OnDestroy() override { tween.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("animatedObject", animatedObject);
    v("pathPoints", pathPoints);
    v("animationDuration", animationDuration);
    v("animationDelay", animationDelay);
    v("animationCurve", animationCurve);
    v("completeAnimationWhenStop", completeAnimationWhenStop);
  }

 private:
  tween::Tween tween;
  engine::Vector3 end;
};

}  // namespace Core::Animations::Presets
