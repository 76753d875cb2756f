/*
 * Pins down the results of the float helpers case by case, mostly at their edges: negative input,
 * ties, NaN and infinity, equal ends and steps that would overshoot. Each test stands alone, and
 * the larger ones run a table of inputs with the value on failure. SmoothDamp is the one helper
 * here that keeps state between calls, in the velocity its caller passes in.
 */
#include "platform/engine/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, SignCountsZeroAsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(3.5f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

// PingPong has a period of twice the length: -0.5 with length 2 wraps to 3.5 within 4, and 2 -
// |3.5 - 2| = 0.5. Repeat has the length as its period and never reaches it, so t = 2 gives 0
// there but 2 in PingPong.
TEST(Mathf, RepeatAndPingPongWrapNegativeAndLargeTimes) {
  struct Case { float t, length, repeat, pingPong; };
  const Case cases[] = {
      {0.0f, 2.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 0.0f, 2.0f},
      {3.0f, 2.0f, 1.0f, 1.0f}, {4.0f, 2.0f, 0.0f, 0.0f}, {5.5f, 2.0f, 1.5f, 1.5f},
      {-1.0f, 2.0f, 1.0f, 1.0f}, {-0.5f, 2.0f, 1.5f, 0.5f}, {-3.0f, 3.0f, 0.0f, 3.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << "t=" << c.t;
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << "t=" << c.t;
  }
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(725.0f, 360.0f), 5.0f);
}

TEST(Mathf, RoundIsHalfToEven) {
  struct Case { float value, rounded; };
  // Just the exact ties go to the even neighbour; 2.4999 and 2.5001 round the usual way. The -0.0f
  // entry compares equal to 0.0f, so the sign of zero is not checked.
  const Case cases[] = {{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {-0.5f, -0.0f},
                        {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4999f, 2.0f}, {2.5001f, 3.0f}, {-2.6f, -3.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
    EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
  }
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
  EXPECT_EQ(Mathf::CeilToInt(-0.9f), 0);
  EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
}

TEST(Mathf, IntConversionsClampInsteadOfOverflowing) {
  const float inf = Mathf::Infinity;
  // Converting an out-of-range float to int with a plain cast is undefined in C++, so these limits
  // have to come from the helpers themselves.
  for (auto convert : {&Mathf::RoundToInt, &Mathf::FloorToInt, &Mathf::CeilToInt}) {
    EXPECT_EQ(convert(kNaN), 0);
    EXPECT_EQ(convert(inf), INT_MAX);
    EXPECT_EQ(convert(-inf), INT_MIN);
    EXPECT_EQ(convert(1e10f), INT_MAX);
    EXPECT_EQ(convert(-1e10f), INT_MIN);
    EXPECT_EQ(convert(2147483648.0f), INT_MAX);  // 2^31, one past the range
    // -2^31 is INT_MIN itself and so still in range, unlike its positive counterpart.
    EXPECT_EQ(convert(-2147483648.0f), INT_MIN);
  }
  // Truncates towards zero. The input has to be a double, because floats of this size are 128
  // apart.
  EXPECT_EQ(Mathf::ToInt(2147483646.9), 2147483646);
  EXPECT_EQ(Mathf::ToInt(-7.9), -7);
  EXPECT_EQ(Mathf::ToInt(-2147483649.0), INT_MIN);
  EXPECT_EQ(Mathf::ToLong(1e19), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Mathf::ToLong(-1e19), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Mathf::ToLong(std::nan("")), 0);
  EXPECT_EQ(Mathf::ToLong(6.3e17), 630000000000000000LL);
}

TEST(Mathf, LerpClampsAndInverseLerpHandlesEqualEnds) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
  // The ends may be given in falling order: (2.5 - 10) / (0 - 10) = 0.75.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
  // Equal ends would divide by zero; the result is 0 whatever the value.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 3.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
  EXPECT_EQ(Mathf::Clamp(15, 0, 10), 10);
  // 3t² - 2t³ at t = 0.25 is 0.15625, times the range of 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(Mathf, AngleHelpersTakeTheShortWayRound) {
  struct Case { float current, target, delta; };
  // The difference is brought into -180 (excluded) to 180 (included): 10 - 350 = -340 becomes 20,
  // and 540 becomes 180, not -180.
  const Case cases[] = {{10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
                        {0.0f, 540.0f, 180.0f}, {0.0f, -90.0f, -90.0f}, {720.0f, 30.0f, 30.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
  }
  // The result is not wrapped: half of the 20 degree way from 350 is 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // When the step covers the rest of the way, the target comes back as given, 10 and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.0f, 0.0f, 2.0f), 3.0f);
}

TEST(Mathf, ApproximatelyIsRelative) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  // 0.5 in a million is a ratio of 5e-7; the same gap near 1 would be far too large.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  // Next to zero there is nothing to scale the tolerance by, so just the tiniest values pass: this
  // one is the smallest positive float, and 1e-30 already fails.
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, MinMaxOfLists) {
  EXPECT_FLOAT_EQ(Mathf::Min({3.0f, 1.0f, 2.0f}), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Max({3.0f, 1.0f, 2.0f}), 3.0f);
  // An empty list gives 0. Its type is spelled out because bare braces name no element type.
  EXPECT_FLOAT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
  EXPECT_EQ(Mathf::Min({4, -2, 9}), -2);
}

TEST(Mathf, SmoothDampSettlesOnTargetWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  float previous = value;
  // 300 steps of 1/60 s are 5 s, over 16 smoothing times, so the value has settled. `velocity`
  // carries over between the steps.
  for (int i = 0; i < 300; ++i) {
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);

  // The speed limit caps how far one step goes.
  value = 0.0f;
  // Left as it was, the speed from the run above would leak into this one.
  velocity = 0.0f;
  for (int i = 0; i < 10; ++i) {
    float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 0.1f);
    EXPECT_LE(next - value, 2.0f * 0.1f + 1e-4f);
    value = next;
  }
  // A zero step leaves the value where it is.
  velocity = 0.0f;
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
  // A huge step ends near the target, never past it.
  velocity = 0.0f;
  value = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 100.0f);
  EXPECT_LE(value, 10.0f);
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  // A fast approach that would pass the target stops on it.
  velocity = 50.0f;
  // At speed 50 a step of 0.1 s would cover about 5, with 0.1 left to go. The velocity must end at
  // 0 too, or the next step would leave the target.
  value = Mathf::SmoothDamp(9.9f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.1f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FLOAT_EQ(velocity, 0.0f);
}

}  // namespace
}  // namespace engine
