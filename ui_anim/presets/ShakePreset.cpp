/*
 * Builds one sequence from the shakes of the enabled channels. CreateTween picks the channels and
 * their settings, and Shake turns each into a tween with its own curve and delay. Without a live
 * transform nothing is joined, but the sequence still carries the end callback back to the caller.
 */
#include "ui_anim/presets/ShakePreset.h"

#include "platform/engine/Debug.h"
#include "platform/tween/TransformTweens.h"

namespace Features::SimpleAnimation {

namespace {

enum class Channel { Scale, Rotation, Position };

tween::Tween Shake(engine::Transform* t, Channel channel, const ShakePreset::ShakeSettings& s) {
  const float duration = s.duration;
  tween::Tween shake;
  switch (channel) {
    case Channel::Scale:
      shake = tween::DOShakeScale(t, duration, s.strength, s.vibrato, ShakePreset::randomness, true);
      break;
    case Channel::Rotation:
      shake = tween::DOShakeRotation(t, duration, s.strength, s.vibrato, ShakePreset::randomness, true);
      break;
    case Channel::Position:
      shake = tween::DOShakePosition(t, duration, s.strength, s.vibrato, ShakePreset::randomness, true);
      break;
  }
  s.curve.ApplyTo(shake);
  shake.SetDelay(s.delay);
  return shake;
}

}  // namespace

tween::Tween ShakePreset::CreateTween(engine::Transform* transform, Action onAnimationEndCallback) {
  auto sequence = tween::Sequence::Create();
  if (!engine::Alive(transform)) {
    engine::Debug::LogError("ShakePreset: no transform to shake; the shake only completes.");
  } else {
    sequence.SetTarget(transform);
    // The order of the joins sets the timing: with delays 0, 0.2 and 0.1 the channels start at 0,
    // 0.2 and 0.3 seconds. A disabled channel adds no delay, so without rotation the position
    // shake starts at 0.1.
    if (isShakeScaleEnabled) sequence.Join(Shake(transform, Channel::Scale, shakeScaleSettings));
    if (isShakeRotationEnabled) sequence.Join(Shake(transform, Channel::Rotation, shakeRotationSettings));
    if (isShakePositionEnabled) sequence.Join(Shake(transform, Channel::Position, shakePositionSettings));
  }
  if (onAnimationEndCallback) sequence.OnComplete(std::move(onAnimationEndCallback));
  return sequence;
}

}  // namespace Features::SimpleAnimation
