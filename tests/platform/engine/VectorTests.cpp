/*
 * Checks vector arithmetic in two, three and four dimensions against values worked out by hand.
 * Vector results mostly go through Near, where a last argument of 0 leaves no tolerance, while
 * scalars use EXPECT_FLOAT_EQ. Two-dimensional results are compared as Vector3 with z at 0, which
 * relies on the implicit conversions that have their own test here. The tests share no state, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "tests/platform/engine/MathExpect.h"

namespace engine {
namespace {

using engine::testing::Near;

// The threshold is 1e-5 and belongs to the zero side: a length of 1e-5 gives zero, while 2e-5
// already gives a full unit vector.
TEST(Vector3, NormalizedIsZeroForLengthsUpToTheThreshold) {
  EXPECT_EQ(Vector3(0.0f, 3.0f, 4.0f).normalized(), Vector3(0.0f, 0.6f, 0.8f));
  EXPECT_TRUE(Near(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero, 0.0f));
  EXPECT_TRUE(Near(Vector3(1e-5f, 0.0f, 0.0f).normalized(), Vector3::zero, 0.0f));
  EXPECT_TRUE(Near(Vector3(2e-5f, 0.0f, 0.0f).normalized(), Vector3::right));
  EXPECT_TRUE(Near(Vector3::zero.normalized(), Vector3::zero, 0.0f));
  Vector3 v(0.0f, 0.0f, -7.0f);
  v.Normalize();
  EXPECT_TRUE(Near(v, Vector3::back));
  EXPECT_TRUE(Near(Vector2(3.0f, 4.0f).normalized(), Vector3(0.6f, 0.8f, 0.0f)));
  // Compares x exactly, because the approximate == would also accept a tiny leftover such as 1e-6.
  EXPECT_EQ(Vector2(1e-6f, 0.0f).normalized().x, 0.0f);
  // The length is sqrt(4) = 2, so each component becomes 0.5; w counts like the others.
  EXPECT_FLOAT_EQ(Vector4(1.0f, 1.0f, 1.0f, 1.0f).normalized().w, 0.5f);
}

TEST(Vector3, LengthsAndDistance) {
  EXPECT_FLOAT_EQ(Vector3(2.0f, 3.0f, 6.0f).magnitude(), 7.0f);
  EXPECT_FLOAT_EQ(Vector3(2.0f, 3.0f, 6.0f).sqrMagnitude(), 49.0f);
  // The difference is (0, 3, 4), so the distance is 5.
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 4.0f, 5.0f)), 5.0f);
  EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(0.0f, 0.0f), Vector2(3.0f, 4.0f)), 5.0f);
}

// Differences of 1e-6 and 5e-6 in a component still count as equal, 1e-4 does not. EXPECT_EQ on
// vectors elsewhere therefore allows that much error.
TEST(Vector3, EqualityIsApproximate) {
  EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f + 1e-6f, 2.0f, 3.0f - 1e-6f));
  EXPECT_FALSE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f + 1e-4f, 2.0f, 3.0f));
  EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) != Vector3(1.0f, 2.1f, 3.0f));
  EXPECT_TRUE(Vector2(1.0f, 2.0f) == Vector2(1.0f, 2.0f + 5e-6f));
}

TEST(Vector3, AxesAndCrossProduct) {
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward, 0.0f));
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right, 0.0f));
  // Swapping the operands flips the sign: up x forward is right, forward x up is left.
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::forward, Vector3::up), Vector3::left, 0.0f));
  EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, -5.0f, 6.0f)), 12.0f);
  EXPECT_TRUE(Near(-Vector3::down, Vector3::up, 0.0f));
}

TEST(Vector3, AnglesAndSignedAngles) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::forward), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3(1.0f, 0.0f, 1.0f)), 45.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f);
  // A zero vector has no direction; the angle is 0 rather than NaN.
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero, Vector3::forward), 0.0f);
  // The sign comes from the axis: forward x right points along up, so this turn is positive. In
  // two dimensions the counter-clockwise turn from right to up is the positive one.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
  EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right, Vector2(-1.0f, 1.0f)), 135.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
}

TEST(Vector3, InterpolationAndSteps) {
  Vector3 a(0.0f, 0.0f, 0.0f), b(10.0f, -10.0f, 4.0f);
  EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.5f), Vector3(5.0f, -5.0f, 2.0f)));
  // Lerp clamps t to 0..1, so 2 gives b and -1 gives a; LerpUnclamped runs on past b.
  EXPECT_TRUE(Near(Vector3::Lerp(a, b, 2.0f), b));
  EXPECT_TRUE(Near(Vector3::Lerp(a, b, -1.0f), a));
  EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15.0f, -15.0f, 6.0f)));
  EXPECT_TRUE(Near(Vector2::Lerp(Vector2::zero, Vector2::one, 3.0f), Vector3(1.0f, 1.0f, 0.0f)));

  EXPECT_TRUE(Near(Vector3::MoveTowards(a, Vector3(10.0f, 0.0f, 0.0f), 3.0f), Vector3(3.0f, 0.0f, 0.0f)));
  // The remaining distance of 1 is less than the step of 3, so the result is exactly the target,
  // not 3.
  EXPECT_TRUE(Near(Vector3::MoveTowards(a, Vector3(1.0f, 0.0f, 0.0f), 3.0f), Vector3(1.0f, 0.0f, 0.0f), 0.0f));
  // With start and target equal there is no direction to move in, and the point must come back
  // unchanged.
  EXPECT_TRUE(Near(Vector3::MoveTowards(b, b, 1.0f), b, 0.0f));
  EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, Vector2(0.0f, 8.0f), 2.0f), Vector3(0.0f, 2.0f, 0.0f)));

  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 2.5f), Vector3(1.5f, 2.0f, 0.0f)));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(1.0f, 0.0f, 0.0f), 2.0f), Vector3(1.0f, 0.0f, 0.0f), 0.0f));
  EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(0.0f, -9.0f), 3.0f), Vector3(0.0f, -3.0f, 0.0f)));
}

TEST(Vector3, ProjectionsReflectionsAndComponentWise) {
  // The length of the second vector cancels out: 5 / 25 * 5 = 1. A zero vector to project on gives
  // zero.
  EXPECT_TRUE(Near(Vector3::Project(Vector3(1.0f, 1.0f, 0.0f), Vector3(5.0f, 0.0f, 0.0f)), Vector3::right));
  EXPECT_TRUE(Near(Vector3::Project(Vector3(1.0f, 1.0f, 0.0f), Vector3::zero), Vector3::zero, 0.0f));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(1.0f, 1.0f, 2.0f), Vector3::up), Vector3(1.0f, 0.0f, 2.0f)));
  // Reflecting takes away twice the part along the normal: the dot product is -1, so y goes from
  // -1 to 1.
  EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up), Vector3(1.0f, 1.0f, 0.0f)));
  EXPECT_TRUE(Near(Vector2::Reflect(Vector2(1.0f, -1.0f), Vector2::up), Vector3(1.0f, 1.0f, 0.0f)));
  EXPECT_TRUE(Near(Vector3::Scale(Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 0.5f, -1.0f)), Vector3(2.0f, 1.0f, -3.0f)));
  EXPECT_TRUE(Near(Vector3::Min(Vector3(1.0f, 5.0f, -2.0f), Vector3(3.0f, 0.0f, -1.0f)), Vector3(1.0f, 0.0f, -2.0f)));
  EXPECT_TRUE(Near(Vector3::Max(Vector3(1.0f, 5.0f, -2.0f), Vector3(3.0f, 0.0f, -1.0f)), Vector3(3.0f, 5.0f, -1.0f)));
  EXPECT_TRUE(Near(Vector2::Perpendicular(Vector2::right), Vector3(0.0f, 1.0f, 0.0f)));
  EXPECT_TRUE(Near(Vector2(2.0f, 3.0f) * Vector2(4.0f, 5.0f), Vector3(8.0f, 15.0f, 0.0f)));
  // The dot product is 8 and the squared length 4, so w is 8 / 4 * 2 = 4.
  Vector4 p = Vector4::Project(Vector4(1.0f, 2.0f, 3.0f, 4.0f), Vector4(0.0f, 0.0f, 0.0f, 2.0f));
  EXPECT_FLOAT_EQ(p.w, 4.0f);
  EXPECT_FLOAT_EQ(p.x, 0.0f);
}

TEST(Vector3, OperatorsAndIndexing) {
  Vector3 v(1.0f, 2.0f, 3.0f);
  v += Vector3::one;
  v *= 2.0f;
  v -= Vector3(0.0f, 0.0f, 8.0f);
  v /= 2.0f;
  // Step by step: (2, 3, 4), (4, 6, 8), (4, 6, 0), (2, 3, 0). Small whole numbers and halving are
  // exact in floats, so no tolerance is needed.
  EXPECT_TRUE(Near(v, Vector3(2.0f, 3.0f, 0.0f), 0.0f));
  EXPECT_TRUE(Near(2.0f * v - v / 2.0f, Vector3(3.0f, 4.5f, 0.0f)));
  v[2] = 7.0f;
  EXPECT_EQ(v[0], 2.0f);
  EXPECT_EQ(v.z, 7.0f);
}

TEST(Vector3, ConversionsBetweenDimensions) {
  // These are implicit conversions: going down drops the trailing components, going up fills them
  // with 0.
  Vector2 flat = Vector3(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(flat, Vector2(1.0f, 2.0f));
  Vector3 raised = Vector2(4.0f, 5.0f);
  EXPECT_TRUE(Near(raised, Vector3(4.0f, 5.0f, 0.0f), 0.0f));
  Vector4 wide = Vector3(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(wide, Vector4(1.0f, 2.0f, 3.0f, 0.0f));
  Vector3 narrow = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
  EXPECT_TRUE(Near(narrow, Vector3(1.0f, 2.0f, 3.0f), 0.0f));
  Vector2 fromWide = Vector4(6.0f, 7.0f, 8.0f, 9.0f);
  EXPECT_EQ(fromWide, Vector2(6.0f, 7.0f));
}

TEST(Vector3, SmoothDampReachesTheTargetWithoutPassingIt) {
  Vector3 target(10.0f, 0.0f, -5.0f);
  Vector3 value = Vector3::zero;
  Vector3 velocity = Vector3::zero;
  for (int i = 0; i < 300; ++i) {
    // The velocity is updated by the call and must be kept for the next one. The 300 steps make 5
    // seconds, 25 times the smoothing time.
    value = Vector3::SmoothDamp(value, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    // The bounds face opposite ways because x rises to 10 while z falls to -5.
    ASSERT_LE(value.x, 10.0f);
    ASSERT_GE(value.z, -5.0f);
  }
  EXPECT_TRUE(Near(value, target, 1e-3f));
  // The speed limit bounds the first step.
  Vector2 velocity2 = Vector2::zero;
  Vector2 step = Vector2::SmoothDamp(Vector2::zero, Vector2(100.0f, 0.0f), velocity2, 0.1f, 1.0f, 0.1f);
  // A speed of at most 1 over 0.1 seconds allows a step of 0.1; the extra 1e-5 is for rounding.
  EXPECT_LE(step.magnitude(), 0.1f + 1e-5f);
}

TEST(Vector3, TextUsesTwoDecimals) {
  EXPECT_EQ(Vector3(1.0f, 2.5f, -3.0f).ToString(), "(1.00, 2.50, -3.00)");
  // 0.125 is an exact tie and rounds away from zero to 0.13, not to the even 0.12; negative zero
  // prints without its sign.
  EXPECT_EQ(Vector2(0.125f, -0.0f).ToString(), "(0.13, 0.00)");
  EXPECT_EQ(Vector4(1.0f, 2.0f, 3.0f, 4.0f).ToString(), "(1.00, 2.00, 3.00, 4.00)");
}

}  // namespace
}  // namespace engine
