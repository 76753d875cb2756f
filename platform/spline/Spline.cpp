#include "platform/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/PoseBits.h"
#include "platform/engine/Transform.h"

namespace spline {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr int kLeafSegments = 4;

/// Centripetal Catmull-Rom (Barry and Goldman's form) at knot time t in [t1, t2].
Vector3 CatmullRom(const Vector3 p[4], const double k[4], double t) {
  auto mix = [](Vector3 a, Vector3 b, double ta, double tb, double tt) {
    double w = (tt - ta) / (tb - ta);
    return Vector3::LerpUnclamped(a, b, static_cast<float>(w));
  };
  Vector3 a1 = mix(p[0], p[1], k[0], k[1], t);
  Vector3 a2 = mix(p[1], p[2], k[1], k[2], t);
  Vector3 a3 = mix(p[2], p[3], k[2], k[3], t);
  Vector3 b1 = mix(a1, a2, k[0], k[2], t);
  Vector3 b2 = mix(a2, a3, k[1], k[3], t);
  return mix(b1, b2, k[1], k[2], t);
}

/// One axis's share of the squared distance to a box.
inline float AxisGap(float v, float lo, float hi) {
  if (v < lo) return (lo - v) * (lo - v);
  if (v > hi) return (v - hi) * (v - hi);
  return 0.0f;
}

/// The axes are summed x, y, z in that order from 0 (the same sums as a loop over the axes).
inline float SqrDistanceToBox(Vector3 p, Vector3 min, Vector3 max) {
  float d = 0;
  d += AxisGap(p.x, min.x, max.x);
  d += AxisGap(p.y, min.y, max.y);
  d += AxisGap(p.z, min.z, max.z);
  return d;
}
std::vector<Spline*>& Existing() {
  static std::vector<Spline*> list;
  return list;
}
}  // namespace

Spline::Spline() { Existing().push_back(this); }

Spline::~Spline() { std::erase(Existing(), this); }

std::span<Spline* const> Spline::All() { return Existing(); }

void Spline::SetPoints(std::vector<Vector3> localPoints) {
  controlPoints = std::move(localPoints);
  Changed();
}

void Spline::SetPoint(int index, Vector3 localPoint) {
  if (index < 0 || index >= pointCount()) return;
  controlPoints[static_cast<size_t>(index)] = localPoint;
  Changed();
}

Vector3 Spline::GetPointPosition(int index) const {
  if (index < 0 || index >= pointCount()) return Vector3::zero;
  const engine::Transform* t = transform();
  Vector3 p = controlPoints[static_cast<size_t>(index)];
  return t ? t->TransformPoint(p) : p;
}

void Spline::SetSamplesPerSegment(int value) {
  resolution = std::max(1, value);
  Changed();
}

bool Spline::PoseUnchanged() const {
  // The world pose is a function of the chain of parents and their local poses alone, so equal
  // keys (compared bit for bit) mean an equal world pose. A reparenting shows as another transform
  // at some level or another depth; a transform destroyed and another made at the same address
  // with the same local pose gives the same world pose, so it needs no rebuild either. A level
  // whose bits differ only in the sign of a zero is a change here, and the world pose worked out
  // again in Refresh then decides (as == does) whether the polyline is rebuilt.
  size_t i = 0;
  const size_t n = poseKeys.size();
  for (const engine::Transform* t = transform(); t; t = t->parent(), ++i) {
    if (i >= n) return false;
    const PoseKey& k = poseKeys[i];
    if (k.transform != t ||
        engine::posebits::Difference(k.position, k.rotation, k.scale, t->localPosition, t->localRotation, t->localScale) != 0)
      return false;
  }
  return i == n;
}

void Spline::RecordPose() const {
  // Keeps its capacity: a spline that moves every frame at a fixed depth allocates nothing here.
  poseKeys.clear();
  for (const engine::Transform* t = transform(); t; t = t->parent())
    poseKeys.push_back(PoseKey{t, t->localPosition, t->localScale, t->localRotation});
}

void Spline::Refresh() const {
  // Called by every query. The cheap check first: with the points untouched and the hierarchy's
  // local poses as recorded, the world pose the polyline was built for still holds. An object
  // without a transform has no keys and stands at the origin, which the first build recorded.
  if (checkedInHold) return;
  if (holds > 0) checkedInHold = true;  // what follows brings the polyline up to date
  if (!dirty && PoseUnchanged()) return;
  const engine::Transform* t = transform();
  Vector3 position = t ? t->position() : Vector3::zero;
  Quaternion rotation = t ? t->rotation() : Quaternion::identity;
  Vector3 scale = t ? t->lossyScale() : Vector3::one;
  RecordPose();
  auto same = [](Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  bool moved = !same(position, builtPosition) || !same(scale, builtScale) || rotation.x != builtRotation.x ||
               rotation.y != builtRotation.y || rotation.z != builtRotation.z || rotation.w != builtRotation.w;
  if (!dirty && !moved) return;
  builtPosition = position;
  builtRotation = rotation;
  builtUp = rotation * Vector3::up;  // what every sample's up is: worked out once per build
  builtScale = scale;
  dirty = false;
  Build();
}

void Spline::Build() const {
  samples.clear();
  nodes.clear();
  totalLength = 0;

  // World points without repeats (a repeated point would make a span of no length).
  std::vector<Vector3> world;
  world.reserve(controlPoints.size());
  for (Vector3 p : controlPoints) {
    Vector3 w = builtPosition + builtRotation * Vector3::Scale(builtScale, p);
    if (world.empty() || (w - world.back()).sqrMagnitude() > 1e-12f) world.push_back(w);
  }
  const Vector3 objectForward = builtRotation * Vector3::forward;
  if (world.empty()) world.push_back(builtPosition);
  if (world.size() == 1) {
    samples.push_back(Sample{world[0], objectForward, 0});
    return;
  }

  const size_t m = world.size();
  const int pieces = std::max(1, resolution);
  samples.reserve((m - 1) * static_cast<size_t>(pieces) + 1);
  for (size_t i = 0; i + 1 < m; ++i) {
    Vector3 p[4];
    p[1] = world[i];
    p[2] = world[i + 1];
    p[0] = i > 0 ? world[i - 1] : p[1] * 2.0f - p[2];  // mirrored past the ends
    p[3] = i + 2 < m ? world[i + 2] : p[2] * 2.0f - p[1];
    double k[4];
    k[0] = 0;
    for (int j = 1; j < 4; ++j) {
      double step = std::sqrt(static_cast<double>((p[j] - p[j - 1]).magnitude()));
      k[j] = k[j - 1] + std::max(step, 1e-6);
    }
    for (int s = 0; s < pieces; ++s) {
      double u = static_cast<double>(s) / pieces;
      Vector3 at = s == 0 ? p[1] : CatmullRom(p, k, k[1] + u * (k[2] - k[1]));
      samples.push_back(Sample{at, Vector3::zero, 0});
    }
  }
  samples.push_back(Sample{world.back(), Vector3::zero, 0});

  // Arc length, then tangents from the neighbouring samples.
  for (size_t i = 1; i < samples.size(); ++i) {
    totalLength += static_cast<double>((samples[i].position - samples[i - 1].position).magnitude());
    samples[i].distance = totalLength;
  }
  const size_t n = samples.size();
  for (size_t i = 0; i < n; ++i) {
    Vector3 a = samples[i > 0 ? i - 1 : 0].position;
    Vector3 b = samples[i + 1 < n ? i + 1 : n - 1].position;
    Vector3 d = (b - a).normalized();
    samples[i].tangent = d == Vector3::zero ? objectForward : d;
  }

  nodes.reserve(2 * (n / kLeafSegments + 1));
  BuildNode(0, static_cast<int>(n - 1));
}

int Spline::BuildNode(int first, int last) const {
  int index = static_cast<int>(nodes.size());
  nodes.push_back(Node{});
  Vector3 lo = samples[static_cast<size_t>(first)].position, hi = lo;
  for (int i = first + 1; i <= last; ++i) {
    lo = Vector3::Min(lo, samples[static_cast<size_t>(i)].position);
    hi = Vector3::Max(hi, samples[static_cast<size_t>(i)].position);
  }
  int left = -1, right = -1;
  if (last - first > kLeafSegments) {
    int mid = first + (last - first) / 2;
    left = BuildNode(first, mid);
    right = BuildNode(mid, last);
  }
  Node& node = nodes[static_cast<size_t>(index)];
  node.min = lo;
  node.max = hi;
  node.first = first;
  node.last = last;
  node.left = left;
  node.right = right;
  return index;
}

void Spline::Locate(double s, int& segment, float& fraction) const {
  const int segments = static_cast<int>(samples.size()) - 1;
  if (segments <= 0) {
    segment = 0;
    fraction = 0;
    return;
  }
  // k is the last sample at a distance <= s (the one before the first sample beyond s). The
  // search gallops out from the segment found last, which for parts placed one after another a
  // little apart is a step or two away, and ends with a binary search of the bracket it found;
  // the distances never decrease, so this finds the same sample as a search of the whole list.
  const int n = segments + 1;
  auto beyond = [&](int i) { return s < samples[static_cast<size_t>(i)].distance; };
  int hint = std::clamp(lastSegment, 0, segments);
  int lo, hi;  // the first sample beyond s lies in (lo, hi]; lo = -1 and hi = n stand for the ends
  if (!beyond(hint)) {
    lo = hint;
    int step = 1;
    while (lo + step < n && !beyond(lo + step)) {
      lo += step;
      step *= 2;
    }
    hi = std::min(lo + step, n);
  } else {
    hi = hint;
    int step = 1;
    while (hi - step >= 0 && beyond(hi - step)) {
      hi -= step;
      step *= 2;
    }
    lo = std::max(hi - step, -1);
  }
  auto first = samples.begin() + (lo + 1), last = samples.begin() + hi;
  auto it = std::upper_bound(first, last, s, [](double value, const Sample& x) { return value < x.distance; });
  int k = static_cast<int>(it - samples.begin()) - 1;
  k = std::clamp(k, 0, segments - 1);
  lastSegment = k;
  double d0 = samples[static_cast<size_t>(k)].distance, d1 = samples[static_cast<size_t>(k) + 1].distance;
  double f = d1 > d0 ? (s - d0) / (d1 - d0) : 0.0;
  segment = k;
  fraction = static_cast<float>(std::clamp(f, 0.0, 1.0));
}

void Spline::Fill(int segment, float fraction, SplineSample& result, bool withRotation) const {
  const Sample& a = samples[static_cast<size_t>(segment)];
  const Sample& b = samples.size() > 1 ? samples[static_cast<size_t>(segment) + 1] : a;
  result.position = Vector3::LerpUnclamped(a.position, b.position, fraction);
  Vector3 forward = Vector3::LerpUnclamped(a.tangent, b.tangent, fraction).normalized();
  if (forward == Vector3::zero) forward = (b.position - a.position).normalized();
  if (forward == Vector3::zero) forward = a.tangent;
  result.forward = forward;
  result.up = builtUp;
  if (withRotation) result.rotation = Quaternion::LookRotation(forward, result.up);
}

float Spline::Length(double from, double to) const {
  Refresh();
  return static_cast<float>(std::fabs(Clamp01(to) - Clamp01(from)) * totalLength);
}

double Spline::Travel(double from, float distance) const {
  Refresh();
  if (totalLength <= 0) return Clamp01(from);
  return Clamp01((Clamp01(from) * totalLength + static_cast<double>(distance)) / totalLength);
}

Vector3 Spline::EvaluatePosition(double percent) const {
  SplineSample s;
  Evaluate(percent, s);
  return s.position;
}

SplineSample Spline::Evaluate(double percent) const {
  SplineSample s;
  Evaluate(percent, s);
  return s;
}

void Spline::Evaluate(double percent, SplineSample& result) const {
  Refresh();
  double p = Clamp01(percent);
  int segment = 0;
  float fraction = 0;
  Locate(p * totalLength, segment, fraction);
  Fill(segment, fraction, result);
  result.percent = totalLength > 0 ? p : 0.0;
}

void Spline::EvaluateAtDistance(float distance, SplineSample& result, bool withRotation) const {
  // Travel(0, distance) and Evaluate of its percent written out, step for step, so the results
  // are those of the two calls; the polyline is refreshed once.
  Refresh();
  const double p = totalLength <= 0 ? Clamp01(0.0)
                                    : Clamp01((Clamp01(0.0) * totalLength + static_cast<double>(distance)) / totalLength);
  int segment = 0;
  float fraction = 0;
  Locate(p * totalLength, segment, fraction);
  Fill(segment, fraction, result, withRotation);
  result.percent = totalLength > 0 ? p : 0.0;
}

SplineSample Spline::Project(Vector3 point, double from, double to) const {
  SplineSample s;
  Project(point, s, from, to);
  return s;
}

void Spline::Project(Vector3 point, SplineSample& result, double from, double to, bool withRotation) const {
  Refresh();
  if (samples.size() < 2 || nodes.empty()) {
    Fill(0, 0, result, withRotation);
    result.percent = 0;
    return;
  }
  double lo = Clamp01(std::min(from, to)) * totalLength, hi = Clamp01(std::max(from, to)) * totalLength;

  float best = std::numeric_limits<float>::infinity();
  int bestSegment = 0;
  float bestFraction = 0;
  // The nearest point of segment k within the range; the winner is the nearest segment, the
  // lower one of two equally near.
  auto consider = [&](int k) {
    const Sample& a = samples[static_cast<size_t>(k)];
    const Sample& b = samples[static_cast<size_t>(k) + 1];
    double len = b.distance - a.distance;
    if (b.distance < lo || a.distance > hi || len <= 0) return;
    float fmin = static_cast<float>(std::max(0.0, (lo - a.distance) / len));
    float fmax = static_cast<float>(std::min(1.0, (hi - a.distance) / len));
    Vector3 ab = b.position - a.position;
    float f = Vector3::Dot(point - a.position, ab) / ab.sqrMagnitude();
    f = std::clamp(f, fmin, fmax);
    float d = (a.position + ab * f - point).sqrMagnitude();
    if (d < best || (d == best && k < bestSegment)) {
      best = d;
      bestSegment = k;
      bestFraction = f;
    }
  };
  // The segment that won last comes first: a point that moved a little since (a chain's part
  // from one frame to the next) is near it, so the tree search below starts with a close bound
  // and skips almost every box. The winner does not depend on the order in which segments are
  // weighed (the nearest, the lower of equals; a box is skipped only when it lies farther than
  // the best so far), so the result is the one of a search without the head start.
  consider(std::clamp(lastProjected, 0, static_cast<int>(samples.size()) - 2));
  int stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes[static_cast<size_t>(stack[--top])];
    if (samples[static_cast<size_t>(node.last)].distance < lo || samples[static_cast<size_t>(node.first)].distance > hi)
      continue;
    if (SqrDistanceToBox(point, node.min, node.max) > best) continue;
    if (node.left < 0) {
      for (int k = node.first; k < node.last; ++k) consider(k);
      continue;
    }
    // The nearer child is searched first (pushed last).
    const Node& l = nodes[static_cast<size_t>(node.left)];
    const Node& r = nodes[static_cast<size_t>(node.right)];
    float dl = SqrDistanceToBox(point, l.min, l.max), dr = SqrDistanceToBox(point, r.min, r.max);
    if (top + 2 > 64) continue;  // cannot happen for trees of fewer than 2^60 segments
    // A child already farther than the best so far is not pushed: the best only gets nearer, so
    // it would be skipped when popped.
    if (dl <= dr) {
      if (dr <= best) stack[top++] = node.right;
      if (dl <= best) stack[top++] = node.left;
    } else {
      if (dl <= best) stack[top++] = node.left;
      if (dr <= best) stack[top++] = node.right;
    }
  }
  lastProjected = bestSegment;
  Fill(bestSegment, bestFraction, result, withRotation);
  const Sample& a = samples[static_cast<size_t>(bestSegment)];
  const Sample& b = samples[static_cast<size_t>(bestSegment) + 1];
  double s = a.distance + (b.distance - a.distance) * static_cast<double>(bestFraction);
  result.percent = totalLength > 0 ? Clamp01(s / totalLength) : 0.0;
}

}  // namespace spline
