/*
 * Compares the library's eases with a second set of formulas computed in double, then with fixed
 * numbers, enum codes and curve easing. The table from StandardEases feeds the broad test, and the
 * local OutBounce serves its three bounce rows. Most tests call tween::Evaluate directly and share
 * no state; the curve test instead makes real tweens and moves them on with
 * tween::Manager::Update, reading the result from the variables the tweens write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

using tween::Ease;

constexpr double kPi = 3.14159265358979323846;

// Four parabolas of equal steepness, meeting at height 1. The first rises from 0 and reaches 1 at
// t = 1/2.75, because 7.5625 is 2.75 squared; the later ones dip to 0.75, 0.9375 and 0.984375. For
// t = 0.5 the second applies: 0.5 x 2.75 = 1.375, which is 0.125 short of its centre 1.5, so the
// result is 0.015625 + 0.75 = 0.765625.
double OutBounce(double t) {
  const double n1 = 7.5625, d1 = 2.75;
  if (t < 1 / d1) return n1 * t * t;
  if (t < 2 / d1) return n1 * (t - 1.5 / d1) * (t - 1.5 / d1) + 0.75;
  if (t < 2.5 / d1) return n1 * (t - 2.25 / d1) * (t - 2.25 / d1) + 0.9375;
  return n1 * (t - 2.625 / d1) * (t - 2.625 / d1) + 0.984375;
}

struct EaseCase {
  Ease ease;
  const char* name;
  std::function<double(double)> reference;
};

// The standard equations, written out independently of the library.
std::vector<EaseCase> StandardEases() {
  // c3 is c1 + 1 so that the back ease ends at c3 - c1 = 1. c4 and c5 turn the scaled time of the
  // elastic eases into radians: one swing takes 3 units of 10t, or 4.5 units of 20t. The lambdas
  // copy these values, since the returned table outlives the locals.
  const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;
  return {
      {Ease::Linear, "Linear", [](double t) { return t; }},
      {Ease::InSine, "InSine", [](double t) { return 1 - std::cos(t * kPi / 2); }},
      {Ease::OutSine, "OutSine", [](double t) { return std::sin(t * kPi / 2); }},
      {Ease::InOutSine, "InOutSine", [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
      {Ease::InQuad, "InQuad", [](double t) { return t * t; }},
      {Ease::OutQuad, "OutQuad", [](double t) { return 1 - (1 - t) * (1 - t); }},
      {Ease::InOutQuad, "InOutQuad",
       [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
      {Ease::InCubic, "InCubic", [](double t) { return t * t * t; }},
      {Ease::OutCubic, "OutCubic", [](double t) { return 1 - std::pow(1 - t, 3); }},
      {Ease::InOutCubic, "InOutCubic",
       [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
      {Ease::InQuart, "InQuart", [](double t) { return std::pow(t, 4); }},
      {Ease::OutQuart, "OutQuart", [](double t) { return 1 - std::pow(1 - t, 4); }},
      {Ease::InOutQuart, "InOutQuart",
       [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
      {Ease::InQuint, "InQuint", [](double t) { return std::pow(t, 5); }},
      {Ease::OutQuint, "OutQuint", [](double t) { return 1 - std::pow(1 - t, 5); }},
      {Ease::InOutQuint, "InOutQuint",
       [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
      {Ease::InExpo, "InExpo", [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
      {Ease::OutExpo, "OutExpo", [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
      {Ease::InOutExpo, "InOutExpo",
       [](double t) {
         // The powers come near the ends but miss them: at t = 0 the formula gives 2^-10 / 2,
         // about 0.0005, far outside the test's tolerance of 2e-6. The ends are therefore returned
         // as they are.
         if (t == 0 || t == 1) return t;
         return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
       }},
      {Ease::InCirc, "InCirc", [](double t) { return 1 - std::sqrt(1 - t * t); }},
      {Ease::OutCirc, "OutCirc", [](double t) { return std::sqrt(1 - std::pow(t - 1, 2)); }},
      {Ease::InOutCirc, "InOutCirc",
       [](double t) {
         return t < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * t, 2))) / 2
                        : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
       }},
      {Ease::InElastic, "InElastic",
       [c4](double t) {
         // At t = 0 the formula would leave about -0.0005 instead of 0.
         if (t == 0 || t == 1) return t;
         return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * c4);
       }},
      {Ease::OutElastic, "OutElastic",
       [c4](double t) {
         if (t == 0 || t == 1) return t;
         // The sine is -1 at t = 0, which cancels the + 1; at t = 1 the decayed swing would still
         // add about 0.0005, hence the guard above.
         return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * c4) + 1;
       }},
      {Ease::InOutElastic, "InOutElastic",
       [c5](double t) {
         if (t == 0 || t == 1) return t;
         // Both halves meet at 0.5: there the sine's argument is -1.125 x c5, a quarter turn back,
         // so the second branch gives -1/2 + 1.
         return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c5)) / 2
                        : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c5)) / 2 + 1;
       }},
      {Ease::InBack, "InBack", [c1, c3](double t) { return c3 * t * t * t - c1 * t * t; }},
      {Ease::OutBack, "OutBack",
       [c1, c3](double t) { return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2); }},
      {Ease::InOutBack, "InOutBack",
       [c2](double t) {
         // At t = 0.5 the second branch gives (1 x (-(c2 + 1) + c2) + 2) / 2 = 0.5, so the halves
         // join without a jump.
         return t < 0.5 ? (std::pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                        : (std::pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
       }},
      {Ease::InBounce, "InBounce", [](double t) { return 1 - OutBounce(1 - t); }},
      {Ease::OutBounce, "OutBounce", [](double t) { return OutBounce(t); }},
      {Ease::InOutBounce, "InOutBounce",
       [](double t) {
         // Each half replays the bounce at double speed and half height. For t = 0.25 that is (1 -
         // OutBounce(0.5)) / 2 = (1 - 0.765625) / 2 = 0.1171875.
         return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
       }},
  };
}

TEST(Ease, EveryNamedEaseFollowsTheStandardEquationAtTheQuarterPoints) {
  // Quarters are exact in float and double, so both sides get the same input. They cover the ends,
  // where several formulas need a guard, both halves of the in-out eases, and the joint at 0.5,
  // which falls to the second branch.
  const double points[] = {0.0, 0.25, 0.5, 0.75, 1.0};
  for (const EaseCase& c : StandardEases()) {
    for (double t : points) {
      EXPECT_NEAR(tween::Evaluate(c.ease, static_cast<float>(t)), c.reference(t), 2e-6)
          << c.name << " at " << t;
    }
  }
}

// These numbers don't come from the table above, so a mistake shared by the library and the table
// would still show. InBack at 0.5, for instance, is 2.70158 / 8 - 1.70158 / 4 = -0.0876975.
TEST(Ease, KnownValuesPinTheEquations) {
  EXPECT_NEAR(tween::Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-6f);
  EXPECT_NEAR(tween::Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
  EXPECT_NEAR(tween::Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(tween::Evaluate(Ease::InBack, 0.5f), -0.0876975f, 1e-6f);  // dips below the start
  EXPECT_GT(tween::Evaluate(Ease::OutBack, 0.75f), 1.0f);                // overshoots the end
  EXPECT_NEAR(tween::Evaluate(Ease::OutExpo, 0.5f), 1.0f - 1.0f / 32.0f, 1e-6f);
}

TEST(Ease, FlashEasesGoToTheEndBackAndToTheEndAgain) {
  struct Row {
    Ease ease;
    float expected[5];
  };
  // The path has three legs of equal time: up, back, up. At t = 0.25 the first leg is 0.75 done,
  // at 0.5 the second is half done, at 0.75 the third is 0.25 done. The variants ease within a leg
  // by squares: InFlash gives 0.75^2 = 0.5625 at the first point and 1 - 0.5^2 = 0.75 on the way
  // back.
  const Row rows[] = {
      {Ease::Flash, {0.0f, 0.75f, 0.5f, 0.25f, 1.0f}},
      {Ease::InFlash, {0.0f, 0.5625f, 0.75f, 0.0625f, 1.0f}},
      {Ease::OutFlash, {0.0f, 0.9375f, 0.25f, 0.4375f, 1.0f}},
      {Ease::InOutFlash, {0.0f, 0.875f, 0.5f, 0.125f, 1.0f}},
  };
  const float points[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (const Row& r : rows)
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(tween::Evaluate(r.ease, points[i]), r.expected[i], 1e-6f)
          << static_cast<int>(r.ease) << " at " << points[i];
}

TEST(Ease, UnsetIsTheDefaultEaseAndUnknownCodesAreLinear) {
  for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    // Compares two library results, so the actual numbers rest on the OutQuad row of the equation
    // test.
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::Unset, t), tween::Evaluate(Ease::OutQuad, t));
    EXPECT_FLOAT_EQ(tween::Evaluate(static_cast<Ease>(99), t), t);
  }
}

TEST(Ease, CodesMatchTheStoredValues) {
  EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
  EXPECT_EQ(static_cast<int>(Ease::InOutSine), 4);
  EXPECT_EQ(static_cast<int>(Ease::OutQuart), 12);
  EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
  EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
}

// A tween eased by a curve evaluates the curve at the elapsed fraction times its last key time.
TEST(Ease, CurveEaseScalesTheFractionToTheCurveLength) {
  float x = 0;
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 2, 1);  // half speed
  // If the fraction were not scaled by the curve's length, the curve would be read at 0.25, giving
  // 0.125 and x = 1.25 instead of 2.5.
  tween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).SetEase(curve);
  tween::Manager::Update(0.25f, 0.25f);
  EXPECT_NEAR(x, 2.5f, 1e-4f);  // curve(0.25 x 2) = 0.25

  float y = 0;
  tween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f)
      .SetEase(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  tween::Manager::Update(0.25f, 0.25f);
  // 0.1875 - 0.03125 = 0.15625, well away from the 0.25 a linear ease would give.
  EXPECT_NEAR(y, 3 * 0.0625f - 2 * 0.015625f, 1e-4f);  // 3t^2 - 2t^3
}

}  // namespace
