/*
 * Builds one sequence out of up to three punches, one for each enabled channel, and hangs the end
 * callback on the sequence rather than on a channel, so it runs after the last of them has
 * finished.
 */
#include "ui_anim/presets/PunchPreset.h"

#include "platform/engine/Debug.h"
#include "platform/tween/TransformTweens.h"

namespace Features::SimpleAnimation {

namespace {

enum class Channel { Scale, Rotation, Position };

tween::Tween Punch(engine::Transform* t, Channel channel, const PunchPreset::PunchSettings& s) {
  const float duration = s.duration;
  const float elasticity = s.elasticity;
  tween::Tween punch;
  switch (channel) {
    case Channel::Scale:
      punch = tween::DOPunchScale(t, s.strength, duration, s.vibrato, elasticity);
      break;
    case Channel::Rotation:
      punch = tween::DOPunchRotation(t, s.strength, duration, s.vibrato, elasticity);
      break;
    case Channel::Position:
      punch = tween::DOPunchPosition(t, s.strength, duration, s.vibrato, elasticity);
      break;
  }
  s.curve.ApplyTo(punch);
  punch.SetDelay(s.delay);
  return punch;
}

}  // namespace

tween::Tween PunchPreset::CreateTween(engine::Transform* transform, Action onAnimationEndCallback,
                                      const PunchSettings* rotationPreset) {
  auto sequence = tween::Sequence::Create();
  // Without a live transform the sequence stays empty but still gets the end callback, so code
  // waiting for it is not left hanging.
  if (!engine::Alive(transform)) {
    engine::Debug::LogError("PunchPreset: no transform to punch; the punch only completes.");
  } else {
    sequence.SetTarget(transform);
    // The order of these joins sets the timing: with scale off, a rotation delay of 0.2 s and a
    // position delay of 0.3 s start those punches at 0.2 s and 0.5 s.
    if (isPunchScaleEnabled) sequence.Join(Punch(transform, Channel::Scale, punchScaleSettings));
    if (isPunchRotationEnabled)
      sequence.Join(Punch(transform, Channel::Rotation, rotationPreset ? *rotationPreset : punchRotationSettings));
    if (isPunchPositionEnabled) sequence.Join(Punch(transform, Channel::Position, punchPositionSettings));
  }
  if (onAnimationEndCallback) sequence.OnComplete(std::move(onAnimationEndCallback));
  return sequence;
}

}  // namespace Features::SimpleAnimation
