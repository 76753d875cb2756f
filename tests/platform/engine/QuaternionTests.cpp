/*
 * Pins down the rotation convention and then measures the rest of Quaternion against it. The first
 * tests tie Euler to concrete axes and to an order of turns; later ones build their expected
 * values with Euler, so a failure there is best read after the first tests pass. Most comparisons
 * go through Near and SameRotation with a tolerance, while results that must match exactly are
 * compared component by component or by their bits. No state is shared between tests; the one
 * object that remembers anything is the KeptAngle local to the last test.
 */
#include "platform/engine/Quaternion.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/KeptAngle.h"
#include "tests/platform/engine/MathExpect.h"

namespace engine {
namespace {

using engine::testing::Near;
using engine::testing::SameRotation;

// Rows with one angle settle the sign of each axis, and rows with several settle the order. A
// change of convention that keeps single turns right would show only in the latter.
TEST(Quaternion, EulerAnglesTurnTheAxesAsTheGameExpects) {
  struct Case { Vector3 euler; Vector3 input; Vector3 expected; };
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward, Vector3::right},   // positive yaw turns +Z toward +X
      {{0, -90, 0}, Vector3::forward, Vector3::left},
      {{0, 180, 0}, Vector3::forward, Vector3::back},
      {{0, 90, 0}, Vector3::right, Vector3::back},
      {{0, 45, 0}, Vector3::forward, Vector3(0.70710678f, 0, 0.70710678f)},
      {{90, 0, 0}, Vector3::forward, Vector3::down},    // positive pitch looks down
      {{-90, 0, 0}, Vector3::forward, Vector3::up},
      {{90, 0, 0}, Vector3::up, Vector3::forward},
      {{0, 0, 90}, Vector3::right, Vector3::up},        // positive roll turns +X toward +Y
      {{0, 0, 90}, Vector3::up, Vector3::left},
      {{0, 0, 0}, Vector3(1, 2, 3), Vector3(1, 2, 3)},
      // Order: Z first, then X, then Y.
      {{90, 90, 0}, Vector3::forward, Vector3::down},   // X then Y (Y then X would give right)
      {{90, 0, 90}, Vector3::right, Vector3::forward},  // Z then X (X then Z would give up)
      {{90, 90, 90}, Vector3::right, Vector3::right},   // right -> up -> forward -> right
      {{0, 90, 90}, Vector3::right, Vector3::up},       // Z then Y (Y then Z would give back)
  };
  for (const Case& c : cases) {
    Quaternion q = Quaternion::Euler(c.euler);
    EXPECT_TRUE(Near(q * c.input, c.expected)) << "Euler" << c.euler << " * " << c.input;
  }
}

TEST(Quaternion, EulerComposesAsYTimesXTimesZ) {
  const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 5}, {75, -30, 200}, {10, 20, 30}};
  for (Vector3 e : angles) {
    // The rightmost factor acts first on a vector, so Y * X * Z means roll, then pitch, then yaw.
    Quaternion composed = Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) * Quaternion::Euler(0, 0, e.z);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << e;
    // Applying the three turns one after the other gives the same point.
    Vector3 p(0.3f, -1.2f, 2.0f);
    Vector3 stepwise = Quaternion::Euler(0, e.y, 0) * (Quaternion::Euler(e.x, 0, 0) * (Quaternion::Euler(0, 0, e.z) * p));
    EXPECT_TRUE(Near(Quaternion::Euler(e) * p, stepwise, 1e-5f)) << e;
  }
}

TEST(Quaternion, EulerAnglesReadBackInRange) {
  struct Case { Vector3 input; Vector3 expected; };
  // Negative input comes back as its positive equivalent, -30 as 330. At 90 degrees of pitch, yaw
  // and roll turn about the same line, and the row with yaw 30 expects the whole turn to be read
  // as yaw.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},           {{30, 45, 60}, {30, 45, 60}},
      {{-30, -45, -60}, {330, 315, 300}}, {{10, 200, 300}, {10, 200, 300}},
      {{0, 360, 0}, {0, 0, 0}},         {{0, -90, 0}, {0, 270, 0}},
      {{0, 720.5f, 0}, {0, 0.5f, 0}},   {{89, 10, 20}, {89, 10, 20}},
      {{90, 30, 0}, {90, 30, 0}},       {{-90, 30, 0}, {270, 30, 0}},
      {{0, 0, -0.001f}, {0, 0, 359.999f}},
  };
  for (const Case& c : cases) {
    Vector3 e = Quaternion::Euler(c.input).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f) << c.input;
      // The upper bound is strict, which needs care in float: adding 360 to -0.000001 rounds to
      // exactly 360, since neighbouring floats there are about 0.00003 apart.
      EXPECT_LT(e[i], 360.0f) << c.input;
      // Comparing by DeltaAngle accepts 359.9999 where 0 is expected, because the two are almost
      // the same direction.
      EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.expected[i]), 0.0f, 2e-3f) << c.input << " read " << e;
    }
  }
}

TEST(Quaternion, EulerAnglesDescribeTheSameRotationEverywhere) {
  // Also past 90 degrees of pitch and at the poles, where the angles themselves differ.
  for (float x = -180.0f; x <= 180.0f; x += 22.5f) {
    for (float y = -180.0f; y <= 180.0f; y += 45.0f) {
      for (float z = -180.0f; z <= 180.0f; z += 45.0f) {
        Quaternion q = Quaternion::Euler(x, y, z);
        Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
          ASSERT_GE(e[i], 0.0f);
          ASSERT_LT(e[i], 360.0f);
        }
        // Compares rotations, not angles: a pitch of 135 is the same turn as a pitch of 45 with
        // yaw and roll each moved by 180.
        ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-5f)) << x << " " << y << " " << z << " read " << e;
      }
    }
  }
}

TEST(Quaternion, LookRotationOfKnownDirections) {
  struct Case { Vector3 forward; Quaternion expected; };
  // For straight down and straight up the up hint is parallel to the direction and cannot set the
  // roll; the expected values say which roll is chosen then.
  const Case cases[] = {
      {Vector3::forward, Quaternion::identity},
      {Vector3::right, Quaternion::Euler(0, 90, 0)},
      {Vector3::back, Quaternion::Euler(0, 180, 0)},
      {Vector3(1, 0, 1), Quaternion::Euler(0, 45, 0)},
      {Vector3(0, -1, 1), Quaternion::Euler(45, 0, 0)},
      {Vector3(-3, 0, 0), Quaternion::Euler(0, -90, 0)},
      {Vector3::down, Quaternion::Euler(90, 0, 0)},  // parallel to up
      {Vector3::up, Quaternion::Euler(-90, 0, 0)},
  };
  for (const Case& c : cases) {
    Quaternion q = Quaternion::LookRotation(c.forward);
    EXPECT_TRUE(SameRotation(q, c.expected)) << c.forward;
    // The direction need not have unit length, so the turned axis is compared with the normalized
    // one: (-3, 0, 0) must give (-1, 0, 0).
    EXPECT_TRUE(Near(q * Vector3::forward, c.forward.normalized())) << c.forward;
  }
  // A zero direction gives identity; callers that must keep their rotation check first.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
  // Lengths this small count as zero, so a rotation is not built from a direction that is mostly
  // rounding noise.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3(1e-7f, 0, 0)), Quaternion::identity));
  // The up hint sets the roll.
  Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
  EXPECT_TRUE(Near(rolled * Vector3::up, Vector3::right));
  EXPECT_TRUE(Near(rolled * Vector3::forward, Vector3::forward));
  // A tilted look keeps its up on the upper side.
  Quaternion tilted = Quaternion::LookRotation(Vector3(2, 1, -1));
  EXPECT_GT((tilted * Vector3::up).y, 0.0f);
  // A level right axis means that the look has pitch and yaw but no roll.
  EXPECT_NEAR((tilted * Vector3::right).y, 0.0f, 1e-6f);
}

TEST(Quaternion, AngleAxisAndFromToRotation) {
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up), Quaternion::Euler(0, 90, 0)));
  // The length of the axis must not scale the angle: an axis five units long still gives 30
  // degrees.
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3(5, 0, 0)), Quaternion::Euler(30, 0, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::zero), Quaternion::identity));

  struct Case { Vector3 from, to; };
  // Opposite vectors have a zero cross product and so name no axis; any perpendicular one will do.
  // The loop therefore checks where the vector ends up and not which quaternion was chosen.
  const Case cases[] = {{Vector3::forward, Vector3::right}, {Vector3::forward, Vector3::back},
                        {Vector3::up, Vector3::down}, {Vector3::right, Vector3::left},
                        {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)}, {Vector3::up, Vector3(0, 5, 0)}};
  for (const Case& c : cases) {
    Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << c.from << " -> " << c.to;
    // The turn must be no larger than the angle between the vectors, which rules out a longer way
    // round or an added twist about the target.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 1e-2f);
  }
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity));
}

TEST(Quaternion, AngleBetweenRotations) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 180, 0)), 180.0f, 1e-3f);
  Quaternion q = Quaternion::Euler(10, 20, 30);
  Quaternion negated(-q.x, -q.y, -q.z, -q.w);
  // Negating all four components describes the same rotation, so the angle uses the size of the
  // dot product and not its sign. Exactly zero is expected, with no remainder from rounding.
  EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
  // Equality has a tolerance: a ten-thousandth of a degree still compares equal, a whole degree
  // does not.
  EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.0001f));
  EXPECT_FALSE(q == Quaternion::Euler(10, 21, 30));
}

TEST(Quaternion, SlerpAndLerpTakeTheShortWay) {
  Quaternion a = Quaternion::identity;
  Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
  // Slerp limits the fraction to 0..1, so 2 stops at the end and -1 at the start. SlerpUnclamped
  // carries on, and twice 90 gives 180.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
  // The half angles are 5 and 175 degrees, so the dot product is cos 170, about -0.98. One side
  // has to be negated first, or the midpoint would lie at 180 degrees instead of 0.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                           Quaternion::identity));
  Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
  // A plain average of these two has length cos 22.5, about 0.92, so Lerp must normalize its
  // result.
  EXPECT_NEAR(std::sqrt(Quaternion::Dot(mid, mid)), 1.0f, 1e-6f);
  EXPECT_TRUE(SameRotation(mid, Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                           Quaternion::identity));
  // With equal ends the angle between them is zero, and the usual slerp weights would divide by
  // its sine.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(b, b, 0.3f), b));
}

TEST(Quaternion, RotateTowardsStepsAndSnaps) {
  Quaternion from = Quaternion::identity;
  Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0, 30, 0)));
  // Within the step: exactly the target.
  for (float step : {90.0f, 100.0f, 1000.0f}) {
    Quaternion r = Quaternion::RotateTowards(from, to, step);
    EXPECT_EQ(r.x, to.x);
    EXPECT_EQ(r.y, to.y);
    EXPECT_EQ(r.z, to.z);
    EXPECT_EQ(r.w, to.w);
  }
  Quaternion near = Quaternion::Euler(0, 5, 0);
  // From 5 to 90 degrees leaves 85, just inside the step of 85.5.
  Quaternion r = Quaternion::RotateTowards(near, to, 85.5f);
  EXPECT_EQ(r.y, to.y);
  // Repeated steps arrive in ceil(90 / 25) = 4 steps.
  Quaternion q = from;
  // The turns pass 25, 50 and 75; the last has 15 left, less than the step, and snaps.
  for (int i = 0; i < 4; ++i) q = Quaternion::RotateTowards(q, to, 25.0f);
  EXPECT_EQ(q.y, to.y);
  EXPECT_EQ(q.w, to.w);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 0.0f), from));
}

// The divisions are made four at a time and the sines of zero angles are not computed: the
// results must be bit for bit those of the plain formulas, signed zeros, tiny and huge values
// included.
TEST(Quaternion, ShortcutsGiveExactlyThePlainFormulasResults) {
  // Compares bits, so +0 and -0 count as different and no rounding difference passes.
  auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
  // The largest row has squares summing to about 1.5e37, still inside the float range, so the
  // plain formulas stay finite.
  const Quaternion quats[] = {{0.1f, -0.7f, 0.3f, 0.6f}, {1e-3f, 2e-3f, -1e-3f, 3e-3f}, {-0.0f, 0.0f, 0.5f, 0.5f},
                              {1e18f, -3e18f, 2e18f, 1e18f}, {0.5f, 0.5f, 0.5f, -0.5f}};
  for (const Quaternion& q : quats) {
    // The order of the additions is part of the expected result; summing in another order can
    // change the last bit.
    const float sq = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    const Quaternion inv = Quaternion::Inverse(q);
    // Dividing by the squared length makes the inverse right for quaternions that are not of unit
    // length.
    EXPECT_TRUE(same(inv.x, -q.x / sq) && same(inv.y, -q.y / sq) && same(inv.z, -q.z / sq) && same(inv.w, q.w / sq));
    const float len = std::sqrt(sq);
    const Quaternion n = Quaternion::Normalize(q);
    EXPECT_TRUE(same(n.x, q.x / len) && same(n.y, q.y / len) && same(n.z, q.z / len) && same(n.w, q.w / len));
  }
  // The last row is close to the limit: three squares of 1e38 sum to 3e38, just under the float
  // maximum of about 3.4e38.
  const Vector3 vectors[] = {{3, -4, 12}, {1e-4f, 0, -1e-4f}, {-0.0f, 2, 0}, {1e19f, 1e19f, -1e19f}};
  for (const Vector3& v : vectors) {
    const float m = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    const Vector3 n = v.normalized();
    EXPECT_TRUE(same(n.x, v.x / m) && same(n.y, v.y / m) && same(n.z, v.z / m));
  }
  // Euler with zero angles (of both signs) on some axes: the full product of the three turns.
  const Vector3 angles[] = {{0, 0, 0}, {-0.0f, 0, 0}, {31, 0, -12}, {0, -0.0f, 45}, {0, 270, 0}, {-90, 0.0f, 0}, {12, 34, 56}};
  for (const Vector3& a : angles) {
    // Turns degrees directly into half angles in radians. The work stays in double and is narrowed
    // only once at the end; narrowing earlier could change the last bit.
    const double k = 3.14159265358979323846 / 360.0;
    const double hx = a.x * k, hy = a.y * k, hz = a.z * k;
    const double sx = std::sin(hx), cx = std::cos(hx), sy = std::sin(hy), cy = std::cos(hy), sz = std::sin(hz),
                 cz = std::cos(hz);
    const Quaternion e = Quaternion::Euler(a);
    // Zero sines still matter for signs. With a pitch of -0.0 the first term of x is -0 and the
    // second +0, and their sum is +0. A shortcut returning the sine of the pitch alone would give
    // -0.
    EXPECT_TRUE(same(e.x, static_cast<float>(cy * sx * cz + sy * cx * sz)) &&
                same(e.y, static_cast<float>(sy * cx * cz - cy * sx * sz)) &&
                same(e.z, static_cast<float>(cy * cx * sz - sy * sx * cz)) &&
                same(e.w, static_cast<float>(cy * cx * cz + sy * sx * sz)))
        << a.x << " " << a.y << " " << a.z;
  }
}

TEST(Quaternion, InverseProductAndNormalize) {
  Quaternion q = Quaternion::Euler(20, -70, 45);
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
  Vector3 p(1, 2, 3);
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * p), p, 1e-5f));
  Quaternion a = Quaternion::Euler(0, 30, 0), b = Quaternion::Euler(40, 0, 10);
  EXPECT_TRUE(Near((a * b) * p, a * (b * p), 1e-5f));
  // A quaternion of length 2 shrinks to identity, and one of length zero gives identity too
  // instead of NaN from a division by zero.
  EXPECT_TRUE(SameRotation(Quaternion::Normalize(Quaternion(0, 0, 0, 2)), Quaternion::identity));
  EXPECT_TRUE(SameRotation(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity));
  Quaternion scaled(q.x * 3, q.y * 3, q.z * 3, q.w * 3);
  // The member form changes the object in place, while the static one above returns a new value.
  scaled.Normalize();
  EXPECT_TRUE(SameRotation(scaled, q));
  EXPECT_TRUE(Near(Quaternion::identity * p, p, 0.0f));
}

// Euler with a kept roll gives Euler's bits whatever the sequence of angles: the roll repeated,
// changed, changed only in the sign of a zero, a NaN, and a fresh keeper.
TEST(Quaternion, EulerKeepingARollGivesEulersBits) {
  // Bits are compared as integers because a NaN never equals itself as a float, and the NaN rolls
  // below must match as well.
  auto bits = [](Quaternion q) {
    return std::array<uint32_t, 4>{std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
                                   std::bit_cast<uint32_t>(q.z), std::bit_cast<uint32_t>(q.w)};
  };
  // The neighbours 0.0 and -0.0 compare equal as floats, so a keeper testing with == would wrongly
  // reuse its value. The repeated NaN does the opposite, never comparing equal. The final 12.5
  // returns after other rolls have replaced it.
  const float rolls[] = {12.5f, 12.5f, 12.5f, -7.0f, 0.0f, -0.0f, -0.0f, 0.0f, std::nanf(""), std::nanf(""), 359.9f, 12.5f};
  const float pitches[] = {0.0f, 3.0f, -0.0f, 90.0f, 1e-20f, 45.0f};
  // Lives across the whole loop, so what it holds from one call can affect the next.
  KeptAngle kept;
  int i = 0;
  for (float z : rolls) {
    // Two yaws per roll mean that each roll is used at least twice in a row, once possibly new and
    // once kept.
    for (float y : {0.0f, 30.0f}) {
      const float x = pitches[i++ % 6];
      EXPECT_EQ(bits(EulerKeepingZ(x, y, z, kept)), bits(Quaternion::Euler(x, y, z))) << x << " " << y << " " << z;
      // A keeper without history must give the same bits as one that has already served other
      // angles.
      KeptAngle fresh;
      EXPECT_EQ(bits(EulerKeepingZ(x, y, z, fresh)), bits(Quaternion::Euler(x, y, z)));
    }
  }
}

}  // namespace
}  // namespace engine
