// Collision geometry: overlaps of every pair of shape kinds (touching counts), rays against each
// shape, and sweeps of moving shapes past thin ones.
#include "platform/engine/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/platform/engine/MathExpect.h"

namespace {

using namespace engine;
using namespace engine::physics;
using engine::testing::Near;

WorldShape Ball(Vector3 c, float r) { return WorldShape::Sphere(c, r); }
// The second argument holds half extents, so {1, 1, 1} makes a box 2 units wide, and the angles
// are in degrees. Left out, they are zero and the box stays aligned with the world axes.
WorldShape Cube(Vector3 c, Vector3 half, Vector3 euler = {}) { return WorldShape::Box(c, Quaternion::Euler(euler), half); }
// The ends a and b are those of the inner segment, and the radius reaches beyond them: from y = 0
// to y = 2 with radius 0.5, the shape spans y = -0.5 to 2.5.
WorldShape Pill(Vector3 a, Vector3 b, float r) { return WorldShape::Capsule(a, b, r); }

// Several rows come in pairs that bracket a limit. The box corner (1, 1, 1) lies sqrt(0.75) =
// 0.866 from the point (1.5, 1.5, 1.5), so radius 0.8 misses and 0.9 overlaps. For the capsules
// along a box edge the gap is 0.3 * sqrt(2) = 0.424 against radius 0.4, then 0.283 against 0.3.
TEST(ShapeGeometryTest, OverlapsOfEveryPairOfKinds) {
  struct Case {
    const char* what;
    WorldShape x, y;
    bool overlap;
  } cases[] = {
      {"spheres apart", Ball({0, 0, 0}, 1), Ball({2.01f, 0, 0}, 1), false},
      {"spheres touching", Ball({0, 0, 0}, 1), Ball({2, 0, 0}, 1), true},
      {"sphere inside sphere", Ball({0, 0, 0}, 3), Ball({0.5f, 0, 0}, 0.1f), true},
      {"sphere at a box face", Ball({1.5f, 0, 0}, 0.5f), Cube({0, 0, 0}, {1, 1, 1}), true},
      {"sphere off a box corner", Ball({1.5f, 1.5f, 1.5f}, 0.8f), Cube({0, 0, 0}, {1, 1, 1}), false},
      {"sphere at a box corner", Ball({1.5f, 1.5f, 1.5f}, 0.9f), Cube({0, 0, 0}, {1, 1, 1}), true},
      {"sphere by a turned box", Ball({1.3f, 0, 0}, 0.2f), Cube({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), true},
      {"sphere past a turned box face", Ball({1.2f, 0, 1.2f}, 0.2f), Cube({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), false},
      {"sphere at a capsule side", Ball({1, 0.5f, 0}, 0.5f), Pill({0, 0, 0}, {0, 2, 0}, 0.5f), true},
      {"sphere past a capsule end", Ball({0, 3.1f, 0}, 0.5f), Pill({0, 0, 0}, {0, 2, 0}, 0.5f), false},
      {"boxes apart", Cube({0, 0, 0}, {1, 1, 1}), Cube({2.1f, 0, 0}, {1, 1, 1}), false},
      {"boxes touching", Cube({0, 0, 0}, {1, 1, 1}), Cube({2, 0.5f, 0}, {1, 1, 1}), true},
      // Two turned boxes whose world boxes overlap but which one of their faces separates.
      {"turned boxes apart", Cube({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), Cube({2.2f, 0, 2.2f}, {1, 1, 1}, {0, 45, 0}), false},
      {"turned boxes crossing", Cube({0, 0, 0}, {2, 0.1f, 0.1f}, {0, 45, 0}), Cube({0, 0, 0}, {2, 0.1f, 0.1f}, {0, -45, 0}),
       true},
      {"capsule through a box", Pill({-5, 0, 0}, {5, 0, 0}, 0.1f), Cube({0, 0, 0}, {0.1f, 1, 1}), true},
      {"capsule beside a box edge", Pill({-5, 1.3f, 1.3f}, {5, 1.3f, 1.3f}, 0.4f), Cube({0, 0, 0}, {1, 1, 1}), false},
      {"capsule grazing a box edge", Pill({-5, 1.2f, 1.2f}, {5, 1.2f, 1.2f}, 0.3f), Cube({0, 0, 0}, {1, 1, 1}), true},
      {"capsules crossed", Pill({-1, 0, 0}, {1, 0, 0}, 0.2f), Pill({0, -1, 0.3f}, {0, 1, 0.3f}, 0.2f), true},
      {"capsules parallel apart", Pill({0, 0, 0}, {0, 5, 0}, 0.5f), Pill({1.1f, 0, 0}, {1.1f, 5, 0}, 0.5f), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlap(c.x, c.y), c.overlap) << c.what;
    // The answer must not depend on argument order, so a sphere and box row also covers box and
    // sphere.
    EXPECT_EQ(Overlap(c.y, c.x), c.overlap) << c.what << " (reversed)";
  }
}

TEST(ShapeGeometryTest, BoxOverlapMatchesSampledDistance) {
  // Turned box pairs against a brute-force check: a box overlaps another when some point of the
  // first lies in the second (sampled densely), which the separating-axis test must agree with
  // away from the boundary.
  std::mt19937 rng(7);
  // Half extents up to 1.2 and centres within 2.5 on each axis give a mix of separate and
  // overlapping pairs.
  std::uniform_real_distribution<float> pos(-2.5f, 2.5f), angle(0, 360), size(0.2f, 1.2f);
  int checked = 0;
  for (int n = 0; n < 300; ++n) {
    WorldShape a = Cube({0, 0, 0}, {size(rng), size(rng), size(rng)}, {angle(rng), angle(rng), angle(rng)});
    WorldShape b = Cube({pos(rng), pos(rng), pos(rng)}, {size(rng), size(rng), size(rng)}, {angle(rng), angle(rng), angle(rng)});
    float nearest = 1e9f;
    // 15 samples an axis, 3375 points a box, with both faces included.
    const int k = 14;
    for (int i = 0; i <= k; ++i)
      for (int j = 0; j <= k; ++j)
        for (int l = 0; l <= k; ++l) {
          // Maps the indices onto the box's own extents: i = 0 gives -half, 7 gives the centre and
          // 14 gives +half. The 2.0f keeps the division in floating point.
          Vector3 local(a.half.x * (2.0f * i / k - 1), a.half.y * (2.0f * j / k - 1), a.half.z * (2.0f * l / k - 1));
          Vector3 p = a.center + a.axis[0] * local.x + a.axis[1] * local.y + a.axis[2] * local.z;
          // For a point inside b the closest point is the point itself, so the distance drops to
          // 0.
          nearest = std::min(nearest, (ClosestPointOnBox(b, p) - p).magnitude());
        }
    // Pairs with a distance above 0 but no more than 0.05 are left undecided, since the samples
    // can step over a shallow overlap.
    if (nearest > 0.05f) {
      EXPECT_FALSE(BoxesOverlap(a, b)) << n;
      ++checked;
    } else if (nearest == 0) {
      EXPECT_TRUE(BoxesOverlap(a, b)) << n;
      ++checked;
    }
  }
  // Without this the test could pass with nearly every pair left undecided.
  EXPECT_GT(checked, 200);
}

// Rays start at z = -10 in most rows, so a distance is 10 plus the z of the surface. The turned
// box has its front edge at z = -1.414, and at x = 0.3 its face is at -1.114, giving 8.886. On the
// off-centre cap, y = 0.5 on a unit sphere puts the surface at z = -0.866, giving 9.134.
TEST(ShapeGeometryTest, RaysHitTheNearestSurfaceAndMissFromInside) {
  Vector3 o(0, 0, -10), fwd(0, 0, 1);
  struct Case {
    const char* what;
    WorldShape shape;
    Vector3 origin, direction;
    float maxDistance;
    bool hit;
    // Distance and normal are compared for hits only, so rows that miss hold zeros.
    float distance;
    Vector3 normal;
  } cases[] = {
      {"sphere ahead", Ball({0, 0, 0}, 1), o, fwd, 100, true, 9, {0, 0, -1}},
      {"sphere beyond reach", Ball({0, 0, 0}, 1), o, fwd, 8.5f, false, 0, {}},
      {"sphere behind", Ball({0, 0, -20}, 1), o, fwd, 100, false, 0, {}},
      {"from inside a sphere", Ball({0, 0, -10}, 1), o, fwd, 100, false, 0, {}},
      {"box face", Cube({0, 0, 0}, {1, 2, 0.5f}), o, fwd, 100, true, 9.5f, {0, 0, -1}},
      {"box from the side", Cube({0, 0, 0}, {1, 1, 1}), Vector3(10, 0.5f, 0), Vector3(-1, 0, 0), 100, true, 9,
       {1, 0, 0}},
      {"turned box", Cube({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), Vector3(0.3f, 0, -10), fwd, 100, true,
       10 - (std::sqrt(2.0f) - 0.3f), Vector3(1, 0, -1).normalized()},
      {"box missed", Cube({0, 3, 0}, {1, 1, 1}), o, fwd, 100, false, 0, {}},
      {"from inside a box", Cube({0, 0, -10}, {1, 1, 1}), o, fwd, 100, false, 0, {}},
      {"capsule side", Pill({0, -2, 0}, {0, 2, 0}, 0.5f), o, fwd, 100, true, 9.5f, {0, 0, -1}},
      {"capsule end", Pill({0, 0, 0}, {0, 0, 4}, 0.5f), o, fwd, 100, true, 9.5f, {0, 0, -1}},
      {"capsule end cap off-centre", Pill({0, -2, 0}, {0, 0, 0}, 1), Vector3(0, 0.5f, -10), fwd, 100, true,
       10 - std::sqrt(0.75f), Vector3(0, 0.5f, -std::sqrt(0.75f))},
      {"from inside a capsule", Pill({0, 0, -12}, {0, 0, -8}, 0.5f), o, fwd, 100, false, 0, {}},
      {"unlimited reach", Ball({0, 0, 1000}, 1), o, fwd, std::numeric_limits<float>::infinity(), true, 1009,
       {0, 0, -1}},
  };
  for (const Case& c : cases) {
    float d = -1;
    Vector3 n;
    bool hit = Raycast(c.shape, c.origin, c.direction, c.maxDistance, d, n);
    EXPECT_EQ(hit, c.hit) << c.what;
    // A wrong hit or miss is already reported above, and d and n mean nothing unless both agree on
    // a hit.
    if (hit && c.hit) {
      EXPECT_NEAR(d, c.distance, 1e-3f) << c.what;
      EXPECT_TRUE(Near(n, c.normal, 1e-3f)) << c.what;
    }
  }
}

TEST(ShapeGeometryTest, SweepsFindWhatAFastShapePassedThrough) {
  WorldShape wall = Cube({0, 0, 0}, {1, 1, 0.1f});  // 0.2 thick
  struct Case {
    const char* what;
    WorldShape moving;  // at its end pose
    // The start is the end pose minus d: a ball ending at z = 10 with d = 20 set out from z = -10
    // and crossed the wall at z = 0.
    Vector3 d;          // how far it came
    bool touched;
  } cases[] = {
      {"sphere through the wall", Ball({0, 0, 10}, 0.05f), {0, 0, 20}, true},
      {"sphere stopping short", Ball({0, 0, -0.3f}, 0.05f), {0, 0, 20}, false},
      {"sphere passing beside", Ball({2, 0, 10}, 0.05f), {0, 0, 20}, false},
      {"sphere passing at an angle", Ball({5, 0, 5}, 0.05f), {10, 0, 10}, true},
      {"box through the wall", Cube({0, 0, 10}, {0.05f, 0.05f, 0.05f}), {0, 0, 20}, true},
      {"box beside", Cube({1.2f, 0, 10}, {0.05f, 0.05f, 0.05f}), {0, 0, 20}, false},
      {"capsule through the wall", Pill({0, 0, 9.9f}, {0, 0, 10.1f}, 0.05f), {0, 0, 20}, true},
      {"capsule from far away", Pill({0.5f, 0, 30}, {0.5f, 0, 30.2f}, 0.05f), {0, 0, 60}, true},
      {"box far along, beside", Cube({0, 5, 500}, {0.05f, 0.05f, 0.05f}), {0, 0, 1000}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SweptOverlap(c.moving, c.d, wall), c.touched) << c.what;
    // Every row ends clear of the wall, so a touch can come only from the path travelled.
    EXPECT_FALSE(Overlap(c.moving, wall)) << c.what << ": the end pose alone is clear";
  }
  // A sphere standing still while the wall comes at it (the roles swapped).
  EXPECT_TRUE(SweptOverlap(Cube({0, 0, -10}, {1, 1, 0.1f}), {0, 0, -20}, Ball({0, 0, 0}, 0.05f)));
}

}  // namespace
