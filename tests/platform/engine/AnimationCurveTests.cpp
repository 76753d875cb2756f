/*
 * Checks how a curve turns a time into a value. Each test builds a curve from keys or a factory,
 * reads it with Evaluate and compares against numbers worked out by hand. Inside the key range the
 * pair of keys around the time decides the value; outside it the wrap modes do. The later tests
 * cover curves with too few keys, infinite and NaN input, and the key list itself, whose order by
 * time the segment choice relies on.
 */
#include "platform/engine/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Mathf.h"

namespace engine {
namespace {

TEST(AnimationCurve, HermiteSegmentsMatchHandComputedValues) {
  // Keys (0, 0, out slope 1) and (2, 1, in slope -1): on s = t / 2,
  // v = h10(s) * 2 * 1 + h01(s) * 1 + h11(s) * 2 * -1.
  AnimationCurve curve({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(2.0f, 1.0f, -1.0f, 0.0f)});
  struct Case { float time, value; };
  // At t = 0.5, s is 0.25, so h10 = 0.140625, h01 = 0.15625 and h11 = -0.046875; 0.28125 + 0.15625
  // + 0.09375 gives 0.53125. The value at 1.5 lies above both keys, because the tangents may carry
  // the curve past them.
  const Case cases[] = {{0.0f, 0.0f}, {0.5f, 0.53125f}, {1.0f, 1.0f}, {1.5f, 1.21875f}, {2.0f, 1.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "t=" << c.time;
}

TEST(AnimationCurve, PicksTheSegmentHoldingTheTime) {
  AnimationCurve curve({Keyframe(0.0f, 0.0f), Keyframe(1.0f, 10.0f), Keyframe(3.0f, -2.0f)});
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 4.0f);  // flat tangents: the mean at the middle
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), -2.0f);
  // Here s = (2.5 - 1) / 2 = 0.75, and the last factor is -2s^3 + 3s^2 = 0.84375, which gives
  // -0.125. Off the middle, a mix-up of the two keys would show.
  EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 10.0f + (-2.0f - 10.0f) * (-2.0f * 0.421875f + 3.0f * 0.5625f));
}

TEST(AnimationCurve, FactoryShapes) {
  AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
  // Both tangents equal the slope of 2, so the cubic collapses to a straight line at uneven times
  // too.
  for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) EXPECT_FLOAT_EQ(line.Evaluate(t), 2.0f * t) << t;

  AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // Flat tangents leave 3s^2 - 2s^3: 0.1875 - 0.03125 = 0.15625, and 0.75 mirrors it.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.75f), 0.84375f);

  AnimationCurve flat = AnimationCurve::Constant(0.0f, 5.0f, 3.0f);
  for (float t : {-1.0f, 0.0f, 2.5f, 9.0f}) EXPECT_FLOAT_EQ(flat.Evaluate(t), 3.0f) << t;

  // Equal start and end times leave one key holding the first value; the 5 is dropped.
  EXPECT_EQ(AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 5.0f).length(), 1);
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 5.0f).Evaluate(7.0f), 2.0f);
}

TEST(AnimationCurve, TwoKeysGiveExactlyTheValuesOfThatSegmentInALongerCurve) {
  // A two-key curve picks its segment without a search; a longer curve whose first segment is
  // the same pair must give bit-identical values inside it, and the ends hold the key values.
  const Keyframe pairs[][2] = {
      {Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f)},
      {Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(1.0f, 1.0f, 1.0f, 0.0f)},
      {Keyframe(-0.3f, 2.5f, 0.0f, -4.0f), Keyframe(1.7f, -1.25f, 3.0f, 0.0f)},
      {Keyframe(0.0f, 1.0f, 0.0f, Mathf::Infinity), Keyframe(1.0f, 5.0f)},
  };
  // 1.0 is left out because there the longer curve stands on its middle key; the end of the pair
  // is checked on its own below.
  const float fractions[] = {0.0f, 1e-6f, 0.1f, 0.25f, 0.5f, 0.7f, 0.999f};
  for (const auto& pair : pairs) {
    AnimationCurve two({pair[0], pair[1]});
    AnimationCurve longer({pair[0], pair[1], Keyframe(pair[1].time + 5.0f, 42.0f)});
    for (float f : fractions) {
      const float t = pair[0].time + (pair[1].time - pair[0].time) * f;
      EXPECT_EQ(two.Evaluate(t), longer.Evaluate(t)) << "t=" << t;
    }
    EXPECT_EQ(two.Evaluate(pair[1].time), pair[1].value);
    EXPECT_EQ(two.Evaluate(pair[0].time - 1.0f), pair[0].value);
    EXPECT_EQ(two.Evaluate(pair[1].time + 1.0f), pair[1].value);
  }
  // Keys written in place take effect at once (nothing about them is kept between calls).
  AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
  curve.keys[1].value = 3.0f;
  curve.keys[1].inTangent = 3.0f;
  curve.keys[0].outTangent = 3.0f;
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.5f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  AnimationCurve clamp = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
  EXPECT_FLOAT_EQ(clamp.Evaluate(-5.0f), 0.0f);
  EXPECT_FLOAT_EQ(clamp.Evaluate(5.0f), 4.0f);

  AnimationCurve loop = clamp;
  loop.preWrapMode = WrapMode::Loop;
  loop.postWrapMode = WrapMode::Loop;
  struct Case { float time, value; };
  // Times are moved by whole lengths of 2: -0.5 becomes 1.5 and reads 3, and -3 becomes 1 and
  // reads 2. Exactly 2 is still inside the range and reads the last key, not the first.
  const Case loopCases[] = {{3.0f, 2.0f}, {4.5f, 1.0f}, {-0.5f, 3.0f}, {-3.0f, 2.0f}, {2.0f, 4.0f}};
  for (const Case& c : loopCases) EXPECT_FLOAT_EQ(loop.Evaluate(c.time), c.value) << "t=" << c.time;

  AnimationCurve pingPong = clamp;
  pingPong.postWrapMode = WrapMode::PingPong;
  // The second pass runs backwards: 2.5 is read at 4 - 2.5 = 1.5, and 4 arrives back at the first
  // key.
  EXPECT_FLOAT_EQ(pingPong.Evaluate(2.5f), 3.0f);
  EXPECT_FLOAT_EQ(pingPong.Evaluate(4.0f), 0.0f);
  EXPECT_FLOAT_EQ(pingPong.Evaluate(-1.0f), 0.0f);  // pre stays Clamp

  // Keys that do not start at zero loop over their own range.
  AnimationCurve shifted = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
  shifted.postWrapMode = WrapMode::Loop;
  // 4 is one length of 2 past time 2, halfway between the keys; wrapping from zero instead of from
  // the first key would miss this.
  EXPECT_FLOAT_EQ(shifted.Evaluate(4.0f), 15.0f);
}

TEST(AnimationCurve, DegenerateCurves) {
  AnimationCurve empty;
  EXPECT_EQ(empty.Evaluate(1.0f), 0.0f);
  AnimationCurve single({Keyframe(1.0f, 7.0f)});
  single.postWrapMode = WrapMode::Loop;
  // With one key the range has no length to wrap by, so Loop must still return the key's value.
  EXPECT_EQ(single.Evaluate(-3.0f), 7.0f);
  EXPECT_EQ(single.Evaluate(30.0f), 7.0f);
  // An infinite tangent makes a step that holds the left value.
  AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, Mathf::Infinity), Keyframe(1.0f, 5.0f)});
  EXPECT_EQ(step.Evaluate(0.0f), 1.0f);
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
  AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  line.postWrapMode = WrapMode::Loop;
  // An infinite or NaN time has no place in the loop. Only a NaN result is ruled out; which number
  // comes back is left open.
  EXPECT_FALSE(std::isnan(line.Evaluate(Mathf::Infinity)));
  EXPECT_FALSE(std::isnan(line.Evaluate(std::nanf(""))));
}

TEST(AnimationCurve, KeysStaySortedAndCopiesAreIndependent) {
  AnimationCurve curve({Keyframe(2.0f, 20.0f), Keyframe(0.0f, 0.0f)});
  EXPECT_EQ(curve.keys[0].time, 0.0f);
  EXPECT_EQ(curve.AddKey(1.0f, 5.0f), 1);
  EXPECT_EQ(curve.AddKey(3.0f, 30.0f), 3);
  EXPECT_EQ(curve.AddKey(-1.0f, -10.0f), 0);
  // A second key at a time already taken is refused with -1, and the first one keeps its value of
  // 5. That key now sits at index 2, since the key at -1 was inserted before it.
  EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);
  ASSERT_EQ(curve.length(), 5);
  EXPECT_EQ(curve.keys[2].value, 5.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
  curve.RemoveKey(0);
  // An index out of range is ignored, so only the first removal counts and 5 keys become 4.
  curve.RemoveKey(17);
  EXPECT_EQ(curve.length(), 4);

  AnimationCurve copy = curve;
  EXPECT_EQ(copy, curve);
  copy.keys[1].value = -1.0f;
  EXPECT_EQ(curve.keys[1].value, 5.0f);
  EXPECT_FALSE(copy == curve);
}

}  // namespace
}  // namespace engine
