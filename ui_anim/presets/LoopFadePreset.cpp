/*
 * Builds one sequence per loop: the base fade, a fade back and a pause, repeated as a whole. Both
 * overloads forward to the same template.
 */
#include "ui_anim/presets/LoopFadePreset.h"

#include "platform/tween/TweenUi.h"
#include "ui_anim/presets/LoopBuild.h"

namespace Features::SimpleAnimation {

template <class Target>
tween::Tween LoopFadePreset::Loop(Target* target, Action onAnimationEndCallback) {
  // Read before WithoutDelay zeroes the setting; a random range is drawn only here.
  const float startDelay = delayTime;
  // The qualified call bypasses virtual dispatch, which would come back into Loop and recurse
  // without end.
  tween::Tween there = detail::WithoutDelay(delayTime, [&] { return FadePreset::CreateTween(target, nullptr); });
  const int loops = detail::ResolveLoopCount(loopCount);
  // A second read of animationTime: with a random range, the way back can last differently from
  // the way there.
  const float time = animationTime;
  auto back = tween::DOFade(target, startAlpha, time);
  animationCurve.ApplyTo(back);
  if (onAnimationEndCallback) back.OnComplete(std::move(onAnimationEndCallback));
  auto loop = tween::Sequence::Create();
  loop.SetTarget(target);
  if (there.IsActive()) loop.Append(there);
  if (back.IsActive()) loop.Append(back);
  loop.AppendInterval(delayBetweenLoop);
  loop.SetLoops(loops, loopType);
  loop.SetDelay(startDelay);
  loop.Pause();
  return loop;
}

tween::Tween LoopFadePreset::CreateTween(engine::Graphic* graphic, Action onAnimationEndCallback) {
  return Loop(graphic, std::move(onAnimationEndCallback));
}

tween::Tween LoopFadePreset::CreateTween(engine::CanvasGroup* canvasGroup, Action onAnimationEndCallback) {
  return Loop(canvasGroup, std::move(onAnimationEndCallback));
}

}  // namespace Features::SimpleAnimation
