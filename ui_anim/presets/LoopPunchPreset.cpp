/*
 * Wraps one punch of the base preset in a paused looping sequence, replacing the three channel
 * delays with a single wait before the first pass.
 */
#include "ui_anim/presets/LoopPunchPreset.h"

#include <algorithm>

#include "ui_anim/presets/LoopBuild.h"

namespace Features::SimpleAnimation {

tween::Tween LoopPunchPreset::CreateTween(engine::Transform* transform, Action onAnimationEndCallback,
                                          const PunchSettings* /*rotationPreset*/) {
  const float scaleDelay = punchScaleSettings.delay;
  const float rotationDelay = punchRotationSettings.delay;
  const float positionDelay = punchPositionSettings.delay;
  // Delays of 0.1, 0.2 and 0.3 s give one wait of 0.3 s. A channel that is switched off counts
  // too: with only scale on at 0.1 s and a position delay of 0.4 s, the loop waits 0.4 s.
  const float startDelay = std::max({scaleDelay, rotationDelay, positionDelay});
  tween::Tween pass = detail::WithoutDelay(punchScaleSettings.delay, [&] {
    return detail::WithoutDelay(punchRotationSettings.delay, [&] {
      return detail::WithoutDelay(punchPositionSettings.delay,
                                  [&] { return PunchPreset::CreateTween(transform, nullptr, nullptr); });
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
