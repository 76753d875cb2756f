/*
 * Repeats the base preset's shake in a paused loop whose one start delay stands in for the delays
 * of the three channels.
 */
#include "ui_anim/presets/LoopShakePreset.h"

#include <algorithm>

#include "ui_anim/presets/LoopBuild.h"

namespace Features::SimpleAnimation {

tween::Tween LoopShakePreset::CreateTween(engine::Transform* transform, Action onAnimationEndCallback) {
  const float scaleDelay = shakeScaleSettings.delay;
  const float rotationDelay = shakeRotationSettings.delay;
  const float positionDelay = shakePositionSettings.delay;
  const float startDelay = std::max({scaleDelay, rotationDelay, positionDelay});
  // The three wrappers are nested so that every channel's delay is out at the moment the innermost
  // call builds the shake; leaving one out would bring that channel's delay back into the pass, on
  // top of the start delay.
  tween::Tween pass = detail::WithoutDelay(shakeScaleSettings.delay, [&] {
    return detail::WithoutDelay(shakeRotationSettings.delay, [&] {
      return detail::WithoutDelay(shakePositionSettings.delay,
                                  [&] { return ShakePreset::CreateTween(transform, nullptr); });
    });
  });
  const int loops = detail::ResolveLoopCount(loopCount);
  auto loop = tween::Sequence::Create();
  loop.SetTarget(transform);
  if (pass.IsActive()) loop.Append(pass);
  loop.AppendInterval(delayBetweenLoop);
  loop.SetLoops(loops, loopType);
  loop.SetDelay(startDelay);
  if (onAnimationEndCallback) loop.OnComplete(std::move(onAnimationEndCallback));
  loop.Pause();
  return loop;
}

}  // namespace Features::SimpleAnimation
