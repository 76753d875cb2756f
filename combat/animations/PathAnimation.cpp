/*
 * Turns the path points into a single path tween and remembers the last point, so that Stop can
 * place the object there itself.
 */
#include "combat/animations/PathAnimation.h"

#include "platform/tween/TransformTweens.h"

namespace Core::Animations::Presets {

void PathAnimation::Play(std::function<void()>) {
  Stop();
  engine::Transform* t = animatedObject.Get();
  if (!t) return;
  std::vector<engine::Vector3> points;
  // Positions are copied here, so moving a point later does not bend a running path; unset points
  // are skipped.
  for (auto& p : pathPoints)
    if (auto* pt = p.Get()) points.push_back(pt->position());
  if (points.empty()) return;
  end = points.back();
  auto path = tween::DOPath(t, points, animationDuration.Value(), tween::PathType::CatmullRom, 10);
  path.SetDelay(animationDelay.Value());
  animationCurve.ApplyTo(path);
  tween = path;
}

void PathAnimation::Stop(std::function<void()>) {
  // Without an active tween `end` may be unset or left from an earlier path, so the object must
  // not jump to it.
  if (!tween.IsActive()) return;
  if (completeAnimationWhenStop) {
    if (auto* t = animatedObject.Get()) t->SetPosition(end);
  }
  tween.Kill();
}

}  // namespace Core::Animations::Presets
