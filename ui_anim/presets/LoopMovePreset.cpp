/*
 * Builds a paused sequence that repeats a single move built by the base preset and waits between
 * repeats. An anchored preset given a UI element as a Transform is handed to the RectTransform
 * overload; other Transform calls stay where they are. Both overloads build the pass with its
 * delay taken out, put that delay on the whole loop, and finish through LoopEnd.
 */
#include "ui_anim/presets/LoopMovePreset.h"

#include "ui_anim/presets/LoopBuild.h"

namespace Features::SimpleAnimation {

namespace {
/// Completion of the whole loop: the end callback, then back to rest when asked.
template <class Element>
tween::TweenCallback LoopEnd(const MovePreset& settings, Element* element, engine::Vector3 defaultPosition,
                             Action onAnimationEndCallback) {
  return [settings, ref = engine::Ref<Element>(element), defaultPosition, callback = std::move(onAnimationEndCallback)] {
    if (callback) callback();
    if (settings.isResetValuesOnCompleted && ref) settings.ResetValues(ref.Get(), defaultPosition);
  };
}
}  // namespace

tween::Tween LoopMovePreset::CreateTween(engine::Transform* transform, engine::Vector3 defaultPosition,
                                         Action onAnimationEndCallback) {
  // This has to come before the pass is built: the base method's own anchored branch makes a
  // virtual call to the RectTransform overload, which would put a whole loop inside the pass.
  if (moveType == MoveType::Anchored)
    if (auto* rect = engine::RectTransform::Of(transform))
      return CreateTween(rect, defaultPosition, std::move(onAnimationEndCallback));
  const float startDelay = delayTime;
  // The callback is copied into the pass here and moved only into LoopEnd below; moving it here
  // would leave the loop's end with an empty one.
  tween::Tween pass = detail::WithoutDelay(
      delayTime, [&] { return MovePreset::CreateTween(transform, defaultPosition, onAnimationEndCallback); });
  const int loops = detail::ResolveLoopCount(loopCount);
  auto loop = tween::Sequence::Create();
  loop.SetTarget(transform);
  loop.AppendInterval(delayBetweenLoop);
  if (pass.IsActive()) loop.Append(pass);
  // With a delay of 1 s, a wait of 0.5 s, a move of 0.3 s and 3 loops, the first move starts at
  // 1.5 s and the loop ends at 1 + 3 * 0.8 = 3.4 s.
  loop.SetLoops(loops, loopType);
  loop.SetDelay(startDelay);
  loop.SetUpdate(isIndependentUpdate);
  loop.OnComplete(LoopEnd(static_cast<const MovePreset&>(*this), transform, defaultPosition,
                          std::move(onAnimationEndCallback)));
  loop.Pause();
  return loop;
}

tween::Tween LoopMovePreset::CreateTween(engine::RectTransform* rectTransform, engine::Vector3 defaultPosition,
                                         Action onAnimationEndCallback) {
  const float startDelay = delayTime;
  tween::Tween pass =
      detail::WithoutDelay(delayTime, [&] { return MovePreset::CreateTween(rectTransform, defaultPosition, nullptr); });
  pass.OnComplete(nullptr);  // the pass's own completion (the reset) is removed
  const int loops = detail::ResolveLoopCount(loopCount);
  auto loop = tween::Sequence::Create();
  loop.SetTarget(rectTransform);
  if (pass.IsActive()) loop.Append(pass);
  loop.AppendInterval(delayBetweenLoop);
  loop.SetLoops(loops, loopType);
  loop.SetDelay(startDelay);
  loop.SetUpdate(isIndependentUpdate);
  loop.OnComplete(LoopEnd(static_cast<const MovePreset&>(*this), rectTransform, defaultPosition,
                          std::move(onAnimationEndCallback)));
  loop.Pause();
  return loop;
}

}  // namespace Features::SimpleAnimation
