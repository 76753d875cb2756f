/*
 * Turns an eased fraction into a rotation, a punch or shake offset, or a point on a path, and
 * writes it through a setter. Capture runs once when the tween starts and stores what Apply works
 * from: the start state, the drawn shake offsets or the measured path. Rotations and paths also
 * hand their distance to ResolveSpeed there. The builders at the end clamp the settings that the
 * formulas divide, count or scale by.
 */
#include "platform/tween/TweenKinds.h"

#include <algorithm>

#include "platform/engine/Random.h"

namespace tween::detail {

using engine::Quaternion;
using engine::Vector3;

// ---------------------------------------------------------------------------------- rotation

void RotationCore::Capture() {
  // Given angles are kept as they are, since a quaternion cannot hold whole turns: 370 and 10
  // degrees are the same rotation.
  if (startFixed) {
    startRotation = Quaternion::Euler(startAngles);
  } else {
    startRotation = getter();
    startAngles = startRotation.eulerAngles();
  }
  switch (mode) {
    case RotateMode::Fast:
      if (relative) endAngles = startAngles + endAngles;
      endRotation = Quaternion::Euler(endAngles);
      ResolveSpeed(Quaternion::Angle(startRotation, endRotation));
      break;
    // Distance is measured on the angles, so 0 to 720 counts as 720 degrees; Fast would see no
    // turn at all.
    case RotateMode::FastBeyond360:
      if (relative) endAngles = startAngles + endAngles;
      ResolveSpeed((endAngles - startAngles).magnitude());
      break;
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
      ResolveSpeed(endAngles.magnitude());
      break;
  }
}

void RotationCore::Apply(float e, double inc) {
  // The exact end is written only without an Incremental offset; otherwise k runs past 1, so e 0.5
  // with inc 2 gives 2.5 times the change.
  const bool atEnd = e == 1.0f && inc == 0;
  const float k = e + static_cast<float>(inc);
  switch (mode) {
    case RotateMode::Fast:
      setter(atEnd ? endRotation : Quaternion::SlerpUnclamped(startRotation, endRotation, k));
      break;
    case RotateMode::FastBeyond360:
      setter(Quaternion::Euler(atEnd ? endAngles : startAngles + (endAngles - startAngles) * k));
      break;
    case RotateMode::WorldAxisAdd:
      // The added turn on the left acts about the outer axes; on the right, as in the next case,
      // about the object's own.
      setter(Quaternion::Euler(endAngles * k) * startRotation);
      break;
    case RotateMode::LocalAxisAdd:
      setter(startRotation * Quaternion::Euler(endAngles * k));
      break;
  }
}

void RotationCore::FromSwap(bool isRelative) {
  Vector3 current = getter().eulerAngles();
  startAngles = isRelative ? current + endAngles : endAngles;
  endAngles = current;
  // Capture would otherwise add the start again. With current 30 and a relative 90 the tween runs
  // from 120 to 30; left relative, it would end at 150.
  relative = false;
  startFixed = true;
  setter(Quaternion::Euler(startAngles));
}

void RotationCore::FromValue(const Vector3& angles) {
  startAngles = angles;
  startFixed = true;
  setter(Quaternion::Euler(startAngles));
}

// ---------------------------------------------------------------------------------- punch

void PunchCore::Apply(float e, double) {
  if (e <= 0.0f || e == 1.0f) {
    out.SetRest();
    return;
  }
  // One play holds `vibrato` half waves under a falling envelope. With vibrato 10 and elasticity
  // 0.5, e 0.25 gives 0.75 of the punch and e 0.15 gives -0.425; elasticity 0 removes the backward
  // swings.
  float wave = std::sin(engine::Mathf::PI * static_cast<float>(vibrato) * e);
  if (wave < 0) wave *= elasticity;
  out.Set(punch * ((1.0f - e) * wave));
}

// ---------------------------------------------------------------------------------- shake

namespace {

Vector3 Masked(Vector3 v, Vector3 mask) {
  return {mask.x != 0 ? v.x : 0, mask.y != 0 ? v.y : 0, mask.z != 0 ? v.z : 0};
}

/// A random unit direction along the axes the strength uses.
Vector3 RandomDirection(Vector3 mask) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    Vector3 v(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
              engine::Random::Range(-1.0f, 1.0f));
    v = Masked(v, mask).normalized();
    if (v != Vector3::zero) return v;
  }
  // Reached when all eight draws came out zero after masking; the diagonal of the used axes still
  // gives a direction.
  return Masked(Vector3::one, mask).normalized();
}

/// The opposite of `previous`, turned by up to maxDegrees about a random perpendicular axis.
Vector3 NextDirection(Vector3 previous, float maxDegrees, Vector3 mask) {
  Vector3 back = -previous;
  Vector3 axis = Vector3::Cross(back, RandomDirection(Vector3::one)).normalized();
  // The cross product is zero when the random direction is parallel to `back`. Up is tried next,
  // and if `back` is itself vertical, right is perpendicular to it.
  if (axis == Vector3::zero) axis = Vector3::Cross(back, Vector3::up).normalized();
  if (axis == Vector3::zero) axis = Vector3::right;
  float angle = engine::Random::Range(-maxDegrees, maxDegrees);
  Vector3 turned = Masked(Quaternion::AngleAxis(angle, axis) * back, mask).normalized();
  return turned == Vector3::zero ? RandomDirection(mask) : turned;
}

}  // namespace

void ShakeCore::Capture() {
  out.Capture();
  // At least two steps leave one inner offset between the zero ends. Vibrato counts per second
  // here: 10 over 0.5 seconds makes 5 steps and 6 offsets, with fade-out scales 0.8, 0.6, 0.4 and
  // 0.2.
  const int steps = std::max(2, engine::Mathf::RoundToInt(static_cast<float>(vibrato) *
                                                          static_cast<float>(duration)));
  offsets.assign(static_cast<size_t>(steps) + 1, Vector3::zero);
  if (strength == Vector3::zero) return;
  Vector3 dir = RandomDirection(strength);
  for (int i = 1; i < steps; ++i) {
    float scale = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(steps) : 1.0f;
    offsets[static_cast<size_t>(i)] = Vector3::Scale(dir, strength) * scale;
    dir = NextDirection(dir, randomness, strength);
  }
}

void ShakeCore::Apply(float e, double) {
  if (e <= 0.0f || e >= 1.0f || offsets.size() < 2) {
    out.SetRest();
    return;
  }
  const auto steps = static_cast<float>(offsets.size() - 1);
  float x = e * steps;
  // The clamp keeps k + 1 inside the list if rounding lifts x to the last index. With 6 offsets, e
  // 0.5 gives x 2.5, halfway between offsets 2 and 3.
  auto k = std::min(static_cast<size_t>(x), offsets.size() - 2);
  out.Set(Vector3::LerpUnclamped(offsets[k], offsets[k + 1], x - static_cast<float>(k)));
}

// ---------------------------------------------------------------------------------- path

Vector3 PathCore::At(int segment, float t) const {
  const auto s = static_cast<size_t>(segment);
  const Vector3& p1 = points[s];
  const Vector3& p2 = points[s + 1];
  if (type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
  // A Catmull-Rom curve through p1 and p2. At the path's ends the missing neighbour is mirrored,
  // so a path of just two points stays straight.
  Vector3 p0 = s > 0 ? points[s - 1] : p1 * 2.0f - p2;
  Vector3 p3 = s + 2 < points.size() ? points[s + 2] : p2 * 2.0f - p1;
  float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

void PathCore::Capture() {
  // Both lists are sized once (from the library's kept blocks), not grown point by point.
  const int steps = type == PathType::Linear ? 1 : std::max(1, resolution);
  points.clear();
  points.reserve(waypoints.size() + 1);
  points.push_back(getter());
  points.insert(points.end(), waypoints.begin(), waypoints.end());
  samples.clear();
  samples.reserve(1 + (points.size() - 1) * static_cast<size_t>(steps));
  totalLength = 0;
  // This zero entry gives every later sample a predecessor, which PointAt relies on. Lengths never
  // decrease from here on, as its binary search needs.
  samples.push_back(Sample{0, 0.0f, 0.0});
  for (int seg = 0; seg + 1 < static_cast<int>(points.size()); ++seg) {
    Vector3 prev = At(seg, 0.0f);
    for (int j = 1; j <= steps; ++j) {
      float t = static_cast<float>(j) / static_cast<float>(steps);
      Vector3 p = At(seg, t);
      totalLength += Vector3::Distance(prev, p);
      samples.push_back(Sample{seg, t, totalLength});
      prev = p;
    }
  }
  ResolveSpeed(totalLength);
}

Vector3 PathCore::PointAt(float e) const {
  if (points.size() < 2 || totalLength <= 0 || e <= 0.0f) return points.front();
  if (e >= 1.0f) return points.back();
  double d = static_cast<double>(e) * totalLength;
  auto it = std::lower_bound(samples.begin() + 1, samples.end(), d,
                             [](const Sample& s, double v) { return s.length < v; });
  if (it == samples.end()) return points.back();
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  double span = b.length - a.length;
  float frac = span > 0 ? static_cast<float>((d - a.length) / span) : 0.0f;
  // A sample from the previous segment marks the same point as t 0 of this one. For linear points
  // 0, 3, 4 and e 0.9, d is 3.6, so the result is segment 1 at t 0.6.
  float ta = a.segment == b.segment ? a.t : 0.0f;
  return At(b.segment, ta + (b.t - ta) * frac);
}

void PathCore::Apply(float e, double inc) {
  Vector3 p = PointAt(e);
  if (inc != 0) p += (points.back() - points.front()) * static_cast<float>(inc);
  setter(p);
  if (lookAhead <= 0 || !orientation) return;
  float from = std::clamp(e, 0.0f, 1.0f);
  float to = from + lookAhead;
  // Near the end the window slides back instead of shrinking to nothing: with lookAhead 0.1 and e
  // 0.95 it spans 0.9 to 1.
  if (to > 1.0f) {
    to = 1.0f;
    from = std::max(0.0f, 1.0f - lookAhead);
  }
  Vector3 dir = PointAt(to) - PointAt(from);
  // Coinciding points give no direction, so the last orientation stays.
  if (dir.sqrMagnitude() > 1e-12f) orientation(Quaternion::LookRotation(dir));
}

// ---------------------------------------------------------------------------------- builders

Tween MakePunch(OffsetTarget out, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto* c = new PunchCore();
  c->out = std::move(out);
  c->punch = punch;
  c->duration = std::max(0.0f, duration);
  c->vibrato = std::max(1, vibrato);
  c->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return MakeHandle<Tween>(c);
}

Tween MakeShake(OffsetTarget out, float duration, Vector3 strength, int vibrato, float randomness,
                bool fadeOut) {
  auto* c = new ShakeCore();
  c->out = std::move(out);
  c->duration = std::max(0.0f, duration);
  c->strength = strength;
  c->vibrato = std::max(1, vibrato);
  // 0 reverses the shake exactly at each step; 180 lets the next direction point anywhere.
  c->randomness = std::clamp(randomness, 0.0f, 180.0f);
  c->fadeOut = fadeOut;
  return MakeHandle<Tween>(c);
}

Tweener<Vector3> MakeRotation(std::function<Quaternion()> getter,
                              std::function<void(Quaternion)> setter, Vector3 endAngles,
                              float duration, RotateMode mode) {
  auto* c = new RotationCore();
  c->getter = std::move(getter);
  c->setter = std::move(setter);
  c->endAngles = endAngles;
  c->mode = mode;
  c->duration = std::max(0.0f, duration);
  return MakeHandle<Tweener<Vector3>>(c);
}

}  // namespace tween::detail
