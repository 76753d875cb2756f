/*
 * Turns an element to or from its resting rotation plus `offset`, in world or local space.
 * CreateTween takes the bare rotation from BaseTween, adds the start pose, curve, delay and
 * completion, and returns it paused. SetRotation is the one place here that writes a rotation
 * directly, so setting the start pose and resetting both go through it.
 */
#include "ui_anim/presets/RotatePreset.h"

#include "platform/engine/Quaternion.h"
#include "platform/tween/TransformTweens.h"

namespace Features::SimpleAnimation {

using engine::Transform;
using engine::Vector3;

Vector3 RotatePreset::GetDefaultRotation(Transform* transform) const {
  if (!engine::Alive(transform)) return Vector3::zero;
  return rotateSpace == RotateSpace::World ? transform->eulerAngles() : transform->localEulerAngles();
}

void RotatePreset::SetRotation(Transform* transform, Vector3 eulerDegrees) const {
  if (!engine::Alive(transform)) return;
  // The angles may leave the range 0 to 360: a rest of 350 plus an offset of 20 gives 370, the
  // same pose as 10.
  const engine::Quaternion q = engine::Quaternion::Euler(eulerDegrees);
  if (rotateSpace == RotateSpace::World) transform->SetRotation(q);
  else if (rotateSpace == RotateSpace::Local) transform->localRotation = q;
}

void RotatePreset::SetStartValues(Transform* transform, Vector3 defaultRotation) const {
  if (animateType == AnimateType::FromValue) SetRotation(transform, defaultRotation + offset);
  else if (animateType == AnimateType::ToValue) SetRotation(transform, defaultRotation);
}

void RotatePreset::ResetValues(Transform* transform, Vector3 defaultRotation) const {
  SetRotation(transform, defaultRotation);
}

tween::Tweener<Vector3> RotatePreset::BaseTween(Transform* transform, Vector3 defaultRotation) const {
  // A space outside these two must stop here, as the lambda below would treat it as local.
  if (rotateSpace != RotateSpace::World && rotateSpace != RotateSpace::Local) return {};
  const bool world = rotateSpace == RotateSpace::World;
  auto rotate = [&](Vector3 end, float time) {
    return world ? tween::DORotate(transform, end, time, rotateMode) : tween::DOLocalRotate(transform, end, time, rotateMode);
  };
  const float time = animationTime;
  tween::Tweener<Vector3> rotation;
  // With rest at 10 degrees, an offset of 90 and the element now at 30, the turn ends at 100, or
  // at 120 in relative mode.
  if (animateType == AnimateType::ToValue) {
    // Relative to the rest, or with relativeMode to the rotation at the tween's start.
    rotation = rotate(IsRelativeMode() ? offset : defaultRotation + offset, time);
    rotation.SetRelative(IsRelativeMode());
  } else if (animateType == AnimateType::FromValue) {
    // Back to rest from rest + offset, which the element takes at once.
    rotation = rotate(defaultRotation, time);
    rotation.From(defaultRotation + offset);
  } else {
    return {};  // an unknown animate type builds no movement
  }
  rotation.SetUpdate(isIndependentUpdate);
  // Speed-based mode makes the library read animationTime as degrees per second: at 90, a half
  // turn takes 2 s.
  rotation.SetSpeedBased(IsSpeedBasedMode());
  return rotation;
}

tween::Tween RotatePreset::CreateTween(Transform* transform, Vector3 defaultRotation, Action onAnimationEndCallback) {
  tween::Tweener<Vector3> rotation = BaseTween(transform, defaultRotation);
  // An unknown space or animate type ends here: the inactive tween goes back without the end
  // callback.
  if (!rotation.IsActive()) return rotation;
  // The callbacks hold a copy of the settings: the tween may outlive this preset.
  const RotatePreset settings = *this;
  const engine::Ref<Transform> element(transform);
  // This handler and the next test different values of setStartValues, so at most one of them sets
  // the start pose; with isResetValuesOnStart off neither does.
  rotation.OnPlay([settings, element, defaultRotation] {
    if (settings.setStartValues == SetStartValuesType::OnAnimationStart && settings.isResetValuesOnStart && element)
      settings.SetStartValues(element.Get(), defaultRotation);
  });
  rotation.OnStart([settings, element, defaultRotation] {
    if (settings.setStartValues == SetStartValuesType::OnDelayEnd && settings.isResetValuesOnStart && element)
      settings.SetStartValues(element.Get(), defaultRotation);
  });
  animationCurve.ApplyTo(rotation);
  rotation.SetDelay(delayTime);
  rotation.SetUpdate(false);
  rotation.OnComplete([settings, element, defaultRotation, callback = std::move(onAnimationEndCallback)] {
    if (callback) callback();
    if (settings.isResetValuesOnCompleted && element) settings.ResetValues(element.Get(), defaultRotation);
  });
  rotation.Pause();
  return rotation;
}

}  // namespace Features::SimpleAnimation
