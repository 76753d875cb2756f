#include "platform/engine/PoseBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

// The bit tests must answer exactly as the float comparisons they stand for, on every kind of
// value a component can hold: each value is put in each component in turn, the others held at
// the identity's (or the unit scale's) own values.
std::vector<float> Values() {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float tiny = std::numeric_limits<float>::denorm_min();
  return {0.0f, -0.0f, 1.0f, -1.0f, std::nextafter(1.0f, 2.0f), std::nextafter(1.0f, 0.0f), tiny, -tiny,
          std::numeric_limits<float>::min(), 0.5f, 2.0f, 1e30f, inf, -inf, nan, -nan};
}

TEST(PoseBits, IdentityTestsAnswerAsTheFloatComparisonsDo) {
  for (int lane = 0; lane < 4; ++lane) {
    for (float v : Values()) {
      Quaternion q = Quaternion::identity;
      (lane == 0 ? q.x : lane == 1 ? q.y : lane == 2 ? q.z : q.w) = v;
      SCOPED_TRACE(::testing::Message() << "lane " << lane << " value " << v << (std::signbit(v) ? " (sign set)" : ""));
      const bool equals = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
      EXPECT_EQ(posebits::EqualsIdentity(q), equals);
      const bool exact = equals && !std::signbit(q.x) && !std::signbit(q.y) && !std::signbit(q.z);
      EXPECT_EQ(posebits::IsExactIdentity(q), exact);
    }
  }
  // Several parts off at once.
  EXPECT_FALSE(posebits::EqualsIdentity({0.0f, 0.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(posebits::EqualsIdentity({-0.0f, -0.0f, -0.0f, 1.0f}));
  EXPECT_FALSE(posebits::IsExactIdentity({-0.0f, -0.0f, -0.0f, 1.0f}));
  EXPECT_FALSE(posebits::EqualsIdentity({1.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(PoseBits, UnitScaleTestAnswersAsTheFloatComparisonDoes) {
  for (int lane = 0; lane < 3; ++lane) {
    for (float v : Values()) {
      Vector3 s = Vector3::one;
      (lane == 0 ? s.x : lane == 1 ? s.y : s.z) = v;
      SCOPED_TRACE(::testing::Message() << "lane " << lane << " value " << v);
      EXPECT_EQ(posebits::IsUnitScale(s), s.x == 1.0f && s.y == 1.0f && s.z == 1.0f);
    }
  }
  EXPECT_FALSE(posebits::IsUnitScale(Vector3::zero));
}

TEST(PoseBits, DifferenceIsZeroOnlyForTheSameBits) {
  const Vector3 p(1, 2, 3), s(1, 1, 1);
  const Quaternion r = Quaternion::Euler(10, 20, 30);
  EXPECT_EQ(posebits::Difference(p, r, s, p, r, s), 0u);
  // Each of the ten components changed alone, to another value and to the other zero.
  for (int c = 0; c < 10; ++c) {
    for (float v : {7.0f, -0.0f}) {
      Vector3 p2 = p, s2 = s;
      Quaternion r2 = r;
      float* fields[10] = {&p2.x, &p2.y, &p2.z, &r2.x, &r2.y, &r2.z, &r2.w, &s2.x, &s2.y, &s2.z};
      *fields[c] = v;
      EXPECT_NE(posebits::Difference(p, r, s, p2, r2, s2), 0u) << "component " << c << " value " << v;
    }
  }
  // +0 and -0 differ; a NaN matches the same NaN.
  EXPECT_NE(posebits::Difference(Vector3(0, 0, 0), r, s, Vector3(-0.0f, 0, 0), r, s), 0u);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(posebits::Difference(Vector3(nan, 0, 0), r, s, Vector3(nan, 0, 0), r, s), 0u);
}

}  // namespace
}  // namespace engine
