/*
 * Repeats the base preset's rotation in a paused sequence and moves the end callback and the
 * return to rest from the single rotation to the end of the whole loop.
 */
#include "ui_anim/presets/LoopRotatePreset.h"

#include "ui_anim/presets/LoopBuild.h"

namespace Features::SimpleAnimation {

tween::Tween LoopRotatePreset::CreateTween(engine::Transform* transform, engine::Vector3 defaultRotation,
                                           Action onAnimationEndCallback) {
  const float startDelay = delayTime;
  tween::Tween pass =
      detail::WithoutDelay(delayTime, [&] { return RotatePreset::CreateTween(transform, defaultRotation, nullptr); });
  pass.OnComplete(nullptr);  // the pass's own completion (the reset) is removed
  const int loops = detail::ResolveLoopCount(loopCount);
  auto loop = tween::Sequence::Create();
  loop.SetTarget(transform);
  loop.AppendInterval(delayBetweenLoop);
  // No pass exists when the rotate space or the animate type is unknown; the loop then consists of
  // its waits alone and still ends with the callback.
  if (pass.IsActive()) loop.Append(pass);
  loop.SetLoops(loops, loopType);
  loop.SetDelay(startDelay);
  loop.SetUpdate(isIndependentUpdate);
  // The copy keeps just the RotatePreset part, so the end handler does not depend on this object
  // still existing.
  const RotatePreset settings = *this;
  loop.OnComplete([settings, element = engine::Ref<engine::Transform>(transform), defaultRotation,
                   callback = std::move(onAnimationEndCallback)] {
    if (callback) callback();
    if (settings.isResetValuesOnCompleted && element) settings.ResetValues(element.Get(), defaultRotation);
  });
  loop.Pause();
  return loop;
}

}  // namespace Features::SimpleAnimation
