/*
 * Builds tweens that read and write a Transform through closures holding its raw pointer. The
 * public functions follow the same steps: Present refuses a dead transform, a builder makes the
 * tween from a getter and a setter, and Targeted ties it to the transform. That last step matters
 * because the closures do not check the pointer themselves. Single scale axes, rotations, punches
 * and shakes share helpers, in which small numbers pick the axis or channel.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/tween/TweenKinds.h"

namespace tween {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// The public function's name comes down through the helpers as what, so the log points to the call
// the user made.
bool Present(const Transform* t, const char* what) {
  if (engine::Alive(t)) return true;
  engine::Debug::LogError(std::string("Tween: ") + what + " on a missing or destroyed transform.");
  return false;
}

// Takes and returns the concrete handle type, so a Tweener or PathTweener keeps its own setters
// for chaining.
template <class H>
H Targeted(H h, const Transform* t) {
  h.SetTarget(t);
  return h;
}

// axis is 0 for x, 1 for y and 2 for z. One component is read and written, so tweens of different
// axes can overlap, while a DOScale running beside them would overwrite all three.
Tweener<float> ScaleAxis(Transform* t, int axis, float endValue, float duration, const char* what) {
  if (!Present(t, what)) return {};
  return Targeted(To([t, axis] { return t->localScale[axis]; },
                     [t, axis](float v) { t->localScale[axis] = v; }, endValue, duration),
                  t);
}

// The two branches differ as soon as a parent is rotated: under a parent turned 90 degrees about
// y, end angles of zero line the object up with the world's axes when world is set, and with the
// parent's otherwise.
Tweener<Vector3> Rotation(Transform* t, Vector3 endAngles, float duration, RotateMode mode,
                          bool world, const char* what) {
  if (!Present(t, what)) return {};
  if (world)
    return Targeted(detail::MakeRotation([t] { return t->rotation(); },
                                         [t](Quaternion q) { t->SetRotation(q); }, endAngles,
                                         duration, mode),
                    t);
  return Targeted(detail::MakeRotation([t] { return t->localRotation; },
                                       [t](Quaternion q) { t->localRotation = q; }, endAngles,
                                       duration, mode),
                  t);
}

// Channel 0 is the local position, 1 the local rotation and any other number the local scale.
// Rotation fills the rotation pair of the OffsetTarget and the other two the value pair, so one
// punch or shake builder serves all three.
detail::OffsetTarget Offsets(Transform* t, int channel) {
  detail::OffsetTarget out;
  switch (channel) {
    case 0:
      out.getValue = [t] { return t->localPosition; };
      out.setValue = [t](Vector3 v) { t->localPosition = v; };
      break;
    case 1:
      out.getRotation = [t] { return t->localRotation; };
      out.setRotation = [t](Quaternion q) { t->localRotation = q; };
      break;
    default:
      out.getValue = [t] { return t->localScale; };
      out.setValue = [t](Vector3 v) { t->localScale = v; };
      break;
  }
  return out;
}

Tween PunchOf(Transform* t, int channel, Vector3 punch, float duration, int vibrato,
              float elasticity, const char* what) {
  if (!Present(t, what)) return {};
  return Targeted(detail::MakePunch(Offsets(t, channel), punch, duration, vibrato, elasticity), t);
}

Tween ShakeOf(Transform* t, int channel, float duration, Vector3 strength, int vibrato,
              float randomness, bool fadeOut, const char* what) {
  if (!Present(t, what)) return {};
  return Targeted(
      detail::MakeShake(Offsets(t, channel), duration, strength, vibrato, randomness, fadeOut), t);
}

}  // namespace

// Each write sets the world position, so if a parent moves meanwhile, the next write puts the
// object back on its path in the world. With DOLocalMove the parent carries the path along.
Tweener<Vector3> DOMove(Transform* t, Vector3 endValue, float duration) {
  if (!Present(t, "DOMove")) return {};
  return Targeted(To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); },
                     endValue, duration),
                  t);
}

Tweener<Vector3> DOLocalMove(Transform* t, Vector3 endValue, float duration) {
  if (!Present(t, "DOLocalMove")) return {};
  return Targeted(To([t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; },
                     endValue, duration),
                  t);
}

// Writes x alone, which leaves y and z free for other tweens.
Tweener<float> DOLocalMoveX(Transform* t, float endValue, float duration) {
  if (!Present(t, "DOLocalMoveX")) return {};
  return Targeted(To([t] { return t->localPosition.x; }, [t](float v) { t->localPosition.x = v; },
                     endValue, duration),
                  t);
}

Tweener<Vector3> DOScale(Transform* t, Vector3 endValue, float duration) {
  if (!Present(t, "DOScale")) return {};
  return Targeted(To([t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; },
                     endValue, duration),
                  t);
}

// Gives the axes one common end value, not a common factor: a scale of (1, 2, 1) sent to 3 ends at
// (3, 3, 3), not at (3, 6, 3).
Tweener<Vector3> DOScale(Transform* t, float endValue, float duration) {
  return DOScale(t, Vector3(endValue, endValue, endValue), duration);
}

Tweener<float> DOScaleX(Transform* t, float endValue, float duration) {
  return ScaleAxis(t, 0, endValue, duration, "DOScaleX");
}
Tweener<float> DOScaleY(Transform* t, float endValue, float duration) {
  return ScaleAxis(t, 1, endValue, duration, "DOScaleY");
}
Tweener<float> DOScaleZ(Transform* t, float endValue, float duration) {
  return ScaleAxis(t, 2, endValue, duration, "DOScaleZ");
}

Tweener<Vector3> DORotate(Transform* t, Vector3 endAngles, float duration, RotateMode mode) {
  return Rotation(t, endAngles, duration, mode, true, "DORotate");
}

Tweener<Vector3> DOLocalRotate(Transform* t, Vector3 endAngles, float duration, RotateMode mode) {
  return Rotation(t, endAngles, duration, mode, false, "DOLocalRotate");
}

// The punch is measured along the parent's axes and in its scale, since it acts on localPosition.
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return PunchOf(t, 0, punch, duration, vibrato, elasticity, "DOPunchPosition");
}
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return PunchOf(t, 1, punch, duration, vibrato, elasticity, "DOPunchRotation");
}
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return PunchOf(t, 2, punch, duration, vibrato, elasticity, "DOPunchScale");
}

Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                      float randomness, bool fadeOut) {
  return ShakeOf(t, 0, duration, strength, vibrato, randomness, fadeOut, "DOShakePosition");
}
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato,
                      float randomness, bool fadeOut) {
  return ShakeOf(t, 1, duration, strength, vibrato, randomness, fadeOut, "DOShakeRotation");
}
Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                   bool fadeOut) {
  return ShakeOf(t, 2, duration, strength, vibrato, randomness, fadeOut, "DOShakeScale");
}

PathTweener DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType pathType,
                   int resolution) {
  if (!Present(t, "DOPath")) return {};
  PathTweener h = ToPath([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); },
                         std::move(waypoints), duration, pathType, resolution);
  // Installs an orientation setter up front, so SetLookAt works here without being given one; if
  // it is given one, that replaces this. It turns the world rotation, to match the world positions
  // of the path. The cast gives null for an empty handle, and then nothing is set.
  if (auto* c = dynamic_cast<detail::PathCore*>(HandleAccess::Get(h)))
    c->orientation = [t](Quaternion q) { t->SetRotation(q); };
  return Targeted(h, t);
}

}  // namespace tween
