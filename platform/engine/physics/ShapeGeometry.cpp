/*
 * Builds world-space spheres, boxes and capsules and answers whether two of them overlap, whether
 * one touched another while moving, and where a ray enters one. The factories fill in the bounds
 * and inner radius that the tests rely on, so a shape filled by hand must set them too. Overlap
 * rejects by bounds, then compares squared distances with squared radii, or runs separating axes
 * for two boxes. SweptOverlap reduces to Overlap, on a stretched capsule or on sampled poses.
 * Nothing is kept between calls.
 */
#include "platform/engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {
// Compared with squared lengths, so a segment shorter than about 1e-6 counts as a point;
// SqrDistanceSegmentSegment also holds its determinant against it.
constexpr float kParallel = 1e-12f;

// The box's axes are perpendicular unit vectors, so three dot products undo its rotation without a
// matrix inverse.
Vector3 ToLocal(const WorldShape& box, Vector3 p) {
  Vector3 d = p - box.center;
  return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

// Leaves the centre out: a difference of two points has no place of its own, and subtracting the
// centre would bend it.
Vector3 ToLocalDirection(const WorldShape& box, Vector3 d) {
  return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

/// Slab test in the box's frame: the parameter range [t0, t1] of p + t (q - p), t in [0, 1],
/// inside the box; false when the segment misses it.
bool ClipSegmentToBox(const WorldShape& box, Vector3 p, Vector3 q, float& t0, float& t1) {
  Vector3 lp = ToLocal(box, p), ld = ToLocalDirection(box, q - p);
  t0 = 0;
  t1 = 1;
  for (int i = 0; i < 3; ++i) {
    float h = box.half[i];
    // Nearly parallel to this pair of faces: dividing by ld[i] would blow up, so the start point
    // alone decides, and one between the faces leaves the range as it was.
    if (std::fabs(ld[i]) < 1e-12f) {
      if (lp[i] < -h || lp[i] > h) return false;
      continue;
    }
    float inv = 1.0f / ld[i];
    // With h 1, a start at -3 and an end at 1, ld is 4, so near is 0.5 and far is 1. A segment
    // running the other way gives them in reverse, hence the swap.
    float near = (-h - lp[i]) * inv, far = (h - lp[i]) * inv;
    if (near > far) std::swap(near, far);
    t0 = std::max(t0, near);
    t1 = std::min(t1, far);
    if (t0 > t1) return false;
  }
  return true;
}

// Takes the nearer root of the quadratic for |m + t d| = r. The factor of t squared is left out,
// so d must be a unit vector. With r 1, c at the origin, o at z = -3 and d along +z, b is -3, cc
// is 8 and disc is 1, so the hit is at 2 with the normal along -z.
bool RaySphere(Vector3 c, float r, Vector3 o, Vector3 d, float maxDistance, float& t, Vector3& n) {
  Vector3 m = o - c;
  float b = Vector3::Dot(m, d), cc = Vector3::Dot(m, m) - r * r;
  if (cc <= 0) return false;  // starts inside
  // The start is outside by now, so a positive b means the distance to the centre only grows along
  // the ray.
  if (b > 0) return false;    // points away
  float disc = b * b - cc;
  if (disc < 0) return false;
  float hit = -b - std::sqrt(disc);
  if (hit < 0 || hit > maxDistance) return false;
  t = hit;
  n = (o + d * hit - c).normalized();
  return true;
}
}  // namespace

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
  WorldShape s;
  s.kind = ShapeKind::Sphere;
  s.center = center;
  s.radius = radius;
  s.a = s.b = center;
  s.bounds = Bounds(center, Vector3(radius, radius, radius) * 2.0f);
  s.inner = radius;
  return s;
}

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfSize) {
  WorldShape s;
  s.kind = ShapeKind::Box;
  s.center = center;
  s.axis[0] = rotation * Vector3::right;
  s.axis[1] = rotation * Vector3::up;
  s.axis[2] = rotation * Vector3::forward;
  // A negative half size would hand std::clamp reversed limits in ClosestPointOnBox, which is
  // undefined behaviour.
  s.half = Vector3(std::fabs(halfSize.x), std::fabs(halfSize.y), std::fabs(halfSize.z));
  Vector3 e;
  // Each world extent adds up what the three rotated half axes contribute. A box with half sizes
  // of 1, turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414 along x.
  for (int i = 0; i < 3; ++i)
    e[i] = std::fabs(s.axis[0][i]) * s.half.x + std::fabs(s.axis[1][i]) * s.half.y + std::fabs(s.axis[2][i]) * s.half.z;
  s.bounds.center = center;
  s.bounds.extents = e;
  s.inner = std::min({s.half.x, s.half.y, s.half.z});
  s.a = s.b = center;
  return s;
}

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
  WorldShape s;
  s.kind = ShapeKind::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = radius;
  Vector3 r(radius, radius, radius);
  s.bounds.SetMinMax(Vector3::Min(a, b) - r, Vector3::Max(a, b) + r);
  s.inner = radius;
  return s;
}

// Moves the position fields of every kind without asking which kind it is. The bounds have to
// follow, because Overlap rejects on them before it looks at the shape.
void WorldShape::Translate(Vector3 d) {
  center += d;
  a += d;
  b += d;
  bounds.center += d;
}

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  float len2 = ab.sqrMagnitude();
  // Avoids dividing by a length of almost zero; the two ends are as good as one point.
  if (len2 < kParallel) return a;
  float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Solves for s along the first segment as if both were endless lines, derives t along the second
// from it, and works s out again whenever t had to be clamped. Segments that shrink to points are
// handled apart, since their squared length is a divisor.
float SqrDistanceSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  // Closest points of two segments (the classic clamped solution of the 2x2 system).
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
  float s = 0, t = 0;
  if (a <= kParallel && e <= kParallel) return (p1 - p2).sqrMagnitude();
  if (a <= kParallel) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = Vector3::Dot(d1, r);
    if (e <= kParallel) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
      // Parallel lines have no single nearest pair, so s starts at 0 and the clamping of t below
      // corrects it. For (0,0,0)-(2,0,0) and (3,1,0)-(5,1,0), t comes out as -1.5 and is set to 0,
      // s becomes 1, and the squared distance is 2.
      s = denom > kParallel ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

Vector3 ClosestPointOnBox(const WorldShape& box, Vector3 p) {
  Vector3 l = ToLocal(box, p);
  Vector3 q = box.center;
  for (int i = 0; i < 3; ++i) q += box.axis[i] * std::clamp(l[i], -box.half[i], box.half[i]);
  return q;
}

float SqrDistanceSegmentBox(const WorldShape& box, Vector3 a, Vector3 b) {
  float t0 = 0, t1 = 0;
  // This has to come first: a segment that pierces the box through two faces has both ends outside
  // and may touch no edge, so the search below would give more than 0.
  if (ClipSegmentToBox(box, a, b, t0, t1)) return 0;
  // Apart: the nearest pair of features is an end of the segment and the box, or the segment and
  // one of the box's twelve edges.
  float best = std::min((ClosestPointOnBox(box, a) - a).sqrMagnitude(), (ClosestPointOnBox(box, b) - b).sqrMagnitude());
  for (int i = 0; i < 3; ++i) {
    int j = (i + 1) % 3, k = (i + 2) % 3;
    for (int sj = -1; sj <= 1; sj += 2)
      for (int sk = -1; sk <= 1; sk += 2) {
        // The middle of one of the four edges parallel to axis i, with sj and sk choosing the
        // side; e leads from there to the edge's ends.
        Vector3 mid = box.center + box.axis[j] * (box.half[j] * static_cast<float>(sj)) +
                      box.axis[k] * (box.half[k] * static_cast<float>(sk));
        Vector3 e = box.axis[i] * box.half[i];
        best = std::min(best, SqrDistanceSegmentSegment(a, b, mid - e, mid + e));
      }
  }
  return best;
}

// Looks for an axis on which the projected boxes lie apart: ra and rb are the half widths of A and
// B along it, set against the projected distance of the centres. One such axis proves a gap, hence
// the early returns; overlap is certain only after all 15.
bool BoxesOverlap(const WorldShape& A, const WorldShape& B) {
  // Separating axes: the 3 + 3 face normals and the 9 edge cross products.
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = Vector3::Dot(A.axis[i], B.axis[j]);
      // When an edge of A runs parallel to one of B, their cross product is almost zero and both
      // sides of the test shrink to rounding noise. The small addition keeps that noise from
      // passing for a gap.
      AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
    }
  Vector3 d = B.center - A.center;
  float t[3] = {Vector3::Dot(d, A.axis[0]), Vector3::Dot(d, A.axis[1]), Vector3::Dot(d, A.axis[2])};
  float ra = 0, rb = 0;
  for (int i = 0; i < 3; ++i) {
    ra = A.half[i];
    rb = B.half[0] * AbsR[i][0] + B.half[1] * AbsR[i][1] + B.half[2] * AbsR[i][2];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    ra = A.half[0] * AbsR[0][j] + A.half[1] * AbsR[1][j] + A.half[2] * AbsR[2][j];
    rb = B.half[j];
    if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // The axis is perpendicular to A's edge i and B's edge j, so those two add no width and only
      // the other half sizes appear.
      ra = A.half[i1] * AbsR[i2][j] + A.half[i2] * AbsR[i1][j];
      rb = B.half[j1] * AbsR[i][j2] + B.half[j2] * AbsR[i][j1];
      if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool Overlap(const WorldShape& x, const WorldShape& y) {
  if (!x.bounds.Intersects(y.bounds)) return false;
  const WorldShape* p = &x;
  const WorldShape* q = &y;
  // The swap leaves six ordered pairs out of nine, so the Box case below never meets a sphere in
  // q. It depends on the numeric order of ShapeKind; reordering the enum would break the dispatch.
  if (p->kind > q->kind) std::swap(p, q);  // Sphere < Box < Capsule
  switch (p->kind) {
    case ShapeKind::Sphere: {
      float r = p->radius;
      switch (q->kind) {
        case ShapeKind::Sphere: return (p->center - q->center).sqrMagnitude() <= (r + q->radius) * (r + q->radius);
        case ShapeKind::Box: return (ClosestPointOnBox(*q, p->center) - p->center).sqrMagnitude() <= r * r;
        case ShapeKind::Capsule: {
          float s = r + q->radius;
          return (ClosestPointOnSegment(p->center, q->a, q->b) - p->center).sqrMagnitude() <= s * s;
        }
      }
      return false;
    }
    case ShapeKind::Box:
      if (q->kind == ShapeKind::Box) return BoxesOverlap(*p, *q);
      return SqrDistanceSegmentBox(*p, q->a, q->b) <= q->radius * q->radius;
    case ShapeKind::Capsule: {
      float s = p->radius + q->radius;
      return SqrDistanceSegmentSegment(p->a, p->b, q->a, q->b) <= s * s;
    }
  }
  return false;
}

bool SweptOverlap(const WorldShape& moving, Vector3 d, const WorldShape& other) {
  // A moving sphere sweeps a capsule; a sphere that another shape moves past sweeps one the other
  // way round.
  if (moving.kind == ShapeKind::Sphere)
    return Overlap(WorldShape::Capsule(moving.center - d, moving.center, moving.radius), other);
  // Seen from the moving shape, the other one travels from center + d to center, so the moving
  // shape can stay at its end pose.
  if (other.kind == ShapeKind::Sphere)
    return Overlap(moving, WorldShape::Capsule(other.center, other.center + d, other.radius));
  if (Overlap(moving, other)) return true;
  float length = d.magnitude();
  // With inner radii of 0.5 and 0.25 and a path of 2, the spacing is 0.25 and 8 poses are tested.
  // A path of 128 raises it to 0.5, which keeps the count at 256.
  float spacing = std::max(std::min(moving.inner, other.inner), length / 256.0f);
  // Reached only when the path has no length and one shape has no thickness; the end pose was
  // tested above, and the division below would be by 0.
  if (spacing <= 0) return false;
  // Cheap reject: the sweep's box around both ends.
  Bounds swept = moving.bounds;
  swept.Encapsulate(Bounds(moving.bounds.center - d, moving.bounds.size()));
  if (!swept.Intersects(other.bounds)) return false;
  int steps = static_cast<int>(std::ceil(length / spacing));
  WorldShape at = moving;
  Vector3 step = d / static_cast<float>(steps);
  // Walks backwards from the end pose, which is already tested, so the last step lands on the
  // start pose.
  for (int i = 1; i <= steps; ++i) {
    at.Translate(-step);
    if (Overlap(at, other)) return true;
  }
  return false;
}

// Writes distance and normal only on a hit, so a caller's values survive a miss. For a unit dir,
// the box and capsule branches measure in the same units as RaySphere.
bool Raycast(const WorldShape& shape, Vector3 o, Vector3 dir, float maxDistance, float& distance, Vector3& normal) {
  switch (shape.kind) {
    case ShapeKind::Sphere: return RaySphere(shape.center, shape.radius, o, dir, maxDistance, distance, normal);
    case ShapeKind::Box: {
      Vector3 l = ToLocal(shape, o);
      if (std::fabs(l.x) <= shape.half.x && std::fabs(l.y) <= shape.half.y && std::fabs(l.z) <= shape.half.z)
        return false;  // starts inside
      Vector3 ld = ToLocalDirection(shape, dir);
      float tmin = 0, tmax = maxDistance;
      int axis = -1;
      for (int i = 0; i < 3; ++i) {
        float h = shape.half[i];
        if (std::fabs(ld[i]) < 1e-12f) {
          if (l[i] < -h || l[i] > h) return false;
          continue;
        }
        float near = (-h - l[i]) / ld[i], far = (h - l[i]) / ld[i];
        if (near > far) std::swap(near, far);
        // Remembers which axis gave the latest entry, since that is the face the ray comes in
        // through. With h 1, a start at -5 and a direction of 1, near is 4; a maxDistance of 3
        // then makes tmin exceed tmax and the ray misses.
        if (near > tmin) {
          tmin = near;
          axis = i;
        }
        tmax = std::min(tmax, far);
        if (tmin > tmax) return false;
      }
      if (axis < 0) return false;
      distance = tmin;
      // The normal faces against the ray: travelling along +axis it enters through the negative
      // face, and the other way round.
      float side = Vector3::Dot(dir, shape.axis[axis]) > 0 ? -1.0f : 1.0f;
      normal = shape.axis[axis] * side;
      return true;
    }
    case ShapeKind::Capsule: {
      float r = shape.radius;
      if ((ClosestPointOnSegment(o, shape.a, shape.b) - o).sqrMagnitude() <= r * r) return false;
      bool hit = false;
      float best = maxDistance;
      Vector3 bestNormal;
      Vector3 ab = shape.b - shape.a;
      float len = ab.magnitude();
      if (len > 1e-6f) {
        // The side: an infinite cylinder around the core, cut to the segment.
        Vector3 u = ab / len, m = o - shape.a;
        // Removing the part along the core leaves a circle test in the plane across it.
        Vector3 dp = dir - u * Vector3::Dot(dir, u), mp = m - u * Vector3::Dot(m, u);
        float A = dp.sqrMagnitude(), B = 2 * Vector3::Dot(mp, dp), C = mp.sqrMagnitude() - r * r;
        // A ray parallel to the core never crosses the side, and A would be a divisor near 0; only
        // the round ends can be hit.
        if (A > 1e-12f) {
          float disc = B * B - 4 * A * C;
          if (disc >= 0) {
            float t = (-B - std::sqrt(disc)) / (2 * A);
            float s = Vector3::Dot(m + dir * t, u);
            // Hits beyond either end of the core belong to the round ends, tested next.
            if (t >= 0 && t <= best && s >= 0 && s <= len) {
              hit = true;
              best = t;
              bestNormal = (mp + dp * t).normalized();
            }
          }
        }
      }
      for (Vector3 c : {shape.a, shape.b}) {
        float t = 0;
        Vector3 n;
        // The first hit may lie exactly at maxDistance; later ones must be strictly nearer to
        // replace it.
        if (RaySphere(c, r, o, dir, best, t, n) && (!hit || t < best)) {
          hit = true;
          best = t;
          bestNormal = n;
        }
      }
      if (!hit) return false;
      distance = best;
      normal = bestNormal;
      return true;
    }
  }
  return false;
}

}  // namespace engine::physics
