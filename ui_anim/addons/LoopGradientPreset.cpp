/*
 * Builds the looping sweep of a gradient's rotation and offsets, returned paused for the caller to
 * start. The direction picks one settings block, whose tween is joined into an outer sequence that
 * adds the pause between passes, the loop count, the delay and the callback. Starting rotation and
 * offset are written while building, so the gradient jumps to them at once, even if a delay
 * follows.
 */
#include "ui_anim/addons/LoopGradientPreset.h"

#include <memory>

#include "ui_anim/presets/LoopBuild.h"

namespace Features::SimpleAnimation {

using ui_effects::Gradient;

namespace {

/// A tween of one float of the gradient (through getter and setter), eased by `curve`.
template <class Get, class Set>
tween::Tween Sweep(Gradient* gradient, Get get, Set set, float end, float duration, const ChangableCurve& curve) {
  // Only the end value is passed, so the start has to be in place before the getter is first read;
  // the callers write it first.
  auto t = tween::To(get, set, end, duration);
  t.SetTarget(gradient);
  curve.ApplyTo(t);
  return t;
}

tween::Tween SweepRotation(Gradient* g, engine::Vector2 fromTo, float d, const ChangableCurve& curve) {
  // With fromTo (0, 90), rotation becomes 0 now and the tween runs to 90, whatever rotation held
  // before.
  g->rotation = fromTo.x;
  // Captured in place of the raw pointer: once the gradient is destroyed, the getter gives 0 and
  // the setter does nothing.
  const engine::Ref<Gradient> ref(g);
  return Sweep(
      g, [ref] { return ref ? ref->rotation : 0.0f; }, [ref](float v) { if (ref) ref->rotation = v; }, fromTo.y, d,
      curve);
}

tween::Tween SweepOffset(Gradient* g, engine::Vector2 fromTo, float d, const ChangableCurve& curve) {
  g->offset = fromTo.x;
  const engine::Ref<Gradient> ref(g);
  return Sweep(
      g, [ref] { return ref ? ref->offset : 0.0f; }, [ref](float v) { if (ref) ref->offset = v; }, fromTo.y, d, curve);
}

}  // namespace

tween::Tween LoopGradientPreset::VerticalHorizontalSettings::CreateTween(Gradient* gradient,
                                                                         const ChangableFloat& duration,
                                                                         const ChangableCurve& curve) const {
  // An empty tween tells the outer CreateTween that there is nothing to join.
  if (!IsAnimateOffset() || !engine::Alive(gradient)) return {};
  const float d = duration;
  tween::Tween t = SweepOffset(gradient, fromToOffset, d, curve);
  t.Pause();
  return t;
}

tween::Tween LoopGradientPreset::AngleSettings::CreateTween(Gradient* gradient, const ChangableFloat& duration,
                                                            const ChangableCurve& curve) const {
  if (!engine::Alive(gradient)) return {};
  // Converted once, so rotation and offset run for the same length.
  const float d = duration;
  auto sequence = tween::Sequence::Create();
  sequence.SetTarget(gradient);
  if (IsAnimateRotation()) sequence.Join(SweepRotation(gradient, fromToRotation, d, curve));
  if (IsAnimateOffset()) sequence.Join(SweepOffset(gradient, fromToOffset, d, curve));
  sequence.Pause();
  return sequence;
}

tween::Tween LoopGradientPreset::DiagonalSettings::CreateTween(Gradient* gradient, const ChangableFloat& duration,
                                                               const ChangableCurve& curve) const {
  if (!engine::Alive(gradient)) return {};
  const float d = duration;
  auto sequence = tween::Sequence::Create();
  sequence.SetTarget(gradient);
  // (horizontal, vertical), taken from the gradient now.
  auto work = std::make_shared<engine::Vector2>(gradient->offset2);
  if (IsAnimateRotation()) sequence.Join(SweepRotation(gradient, fromToRotation, d, curve));
  if (IsAnimateVerticalOffset()) {
    // Goes into the shared vector, not the gradient, so offset2 keeps its old value until the
    // first update. With offset2 (0.2, 0.5) and a vertical sweep from -1 to 1, work goes from
    // (0.2, -1) to (0.2, 1).
    work->y = fromToVerticalOffset.x;
    sequence.Join(Sweep(gradient, [work] { return work->y; }, [work](float v) { work->y = v; },
                        fromToVerticalOffset.y, d, curve));
  }
  if (IsAnimateHorizontalOffset()) {
    work->x = fromToHorizontalOffset.x;
    sequence.Join(Sweep(gradient, [work] { return work->x; }, [work](float v) { work->x = v; },
                        fromToHorizontalOffset.y, d, curve));
  }
  if (IsAnimateVerticalOffset() || IsAnimateHorizontalOffset()) {
    // Both axes are written together, so an axis that is not swept is set back to its value from
    // build time on each update.
    sequence.OnUpdate([ref = engine::Ref<Gradient>(gradient), work] {
      if (ref) ref->offset2 = *work;
    });
  }
  sequence.Pause();
  return sequence;
}

tween::Tween LoopGradientPreset::CreateTween(Gradient* gradient, Action onAnimationEndCallback) {
  auto loop = tween::Sequence::Create();
  loop.SetTarget(gradient);
  tween::Tween part;
  switch (direction) {
    case Direction::Horizontal:
    case Direction::Vertical:
      part = verticalHorizontalSettings.CreateTween(gradient, animationTime, animationCurve);
      break;
    case Direction::Angle:
      part = angleSettings.CreateTween(gradient, animationTime, animationCurve);
      break;
    case Direction::Diagonal:
      part = diagonalSettings.CreateTween(gradient, animationTime, animationCurve);
      break;
  }
  // Without an active part the loop holds only the interval, and still gets its loop count and
  // callback.
  if (part.IsActive()) loop.Join(part);
  // Belongs to each pass: a sweep of 2 with a gap of 0.5 makes a pass of 2.5.
  loop.AppendInterval(delayBetweenLoop);
  loop.SetLoops(detail::ResolveLoopCount(loopCount), loopType);
  loop.SetDelay(delayTime);
  if (onAnimationEndCallback) loop.OnComplete(std::move(onAnimationEndCallback));
  loop.Pause();
  return loop;
}

}  // namespace Features::SimpleAnimation
