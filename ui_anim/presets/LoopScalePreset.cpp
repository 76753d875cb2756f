/*
 * Repeats the base preset's scale tween in a paused sequence that carries the start delay and the
 * end callback itself.
 */
#include "ui_anim/presets/LoopScalePreset.h"

#include "ui_anim/presets/LoopBuild.h"

namespace Features::SimpleAnimation {

tween::Tween LoopScalePreset::CreateTween(engine::Transform* transform, Action onAnimationEndCallback) {
  const float startDelay = delayTime;
  tween::Tween pass = detail::WithoutDelay(delayTime, [&] { return ScalePreset::CreateTween(transform, nullptr); });
  const int loops = detail::ResolveLoopCount(loopCount);
  auto loop = tween::Sequence::Create();
  loop.SetTarget(transform);
  if (pass.IsActive()) loop.Append(pass);
  // The wait comes after the last pass too: two passes of 0.3 s with waits of 0.5 s and a delay of
  // 1 s call back at 2.6 s, not 2.1 s.
  loop.AppendInterval(delayBetweenLoop);
  loop.SetLoops(loops, loopType);
  loop.SetDelay(startDelay);
  loop.SetUpdate(isIndependentUpdate);
  if (onAnimationEndCallback) loop.OnComplete(std::move(onAnimationEndCallback));
  loop.Pause();
  return loop;
}

}  // namespace Features::SimpleAnimation
