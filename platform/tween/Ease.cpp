/*
 * Turns a progress t from 0 to 1 into an eased fraction that starts at 0 and ends at 1, up to
 * float rounding. Evaluate picks the formula, and the power, bounce and flash curves share the
 * helpers above it. Back and elastic curves leave 0..1 on the way, so callers cannot count on that
 * range. Nothing is kept between calls, and t is not clamped.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// InOutBack halves its result, so the larger factor keeps the dip at about 0.1, the same as InBack
// with kBack.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

float PowIn(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float PowOut(float t, int n) { return 1.0f - PowIn(1.0f - t, n); }
// Both halves meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float PowInOut(float t, int n) {
  if (t < 0.5f) return PowIn(2.0f, n - 1) * PowIn(t, n);
  return 1.0f - PowIn(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four arcs of one parabola, each touching 1 where the next begins: n1 is d1 squared, so the first
// reaches 1 at t = 1 / d1. The later offsets are the low points: 0.75, 0.9375, 0.984375.
float OutBounce(float t) {
  constexpr float n1 = 7.5625f;
  constexpr float d1 = 2.75f;
  if (t < 1.0f / d1) return n1 * t * t;
  if (t < 2.0f / d1) {
    t -= 1.5f / d1;
    return n1 * t * t + 0.75f;
  }
  if (t < 2.5f / d1) {
    t -= 2.25f / d1;
    return n1 * t * t + 0.9375f;
  }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}

// Runs `leg` up, down and up again; the odd count makes it end at 1. At t = 0.5, scaled is 1.5, so
// k = 1 and the result is 1 - leg(0.5). Clamping k keeps t = 1 on the third leg, as leg(1).
float FlashLegs(float t, float (*leg)(float)) {
  constexpr int legs = 3;
  float scaled = t * legs;
  int k = static_cast<int>(std::floor(scaled));
  if (k < 0) k = 0;
  if (k > legs - 1) k = legs - 1;
  float e = leg(scaled - static_cast<float>(k));
  return k % 2 == 0 ? e : 1.0f - e;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Unset:
      // DefaultEase must not be Unset, or this call would never end.
      return Evaluate(DefaultEase, t);
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return PowIn(t, 2);
    case Ease::OutQuad:
      return PowOut(t, 2);
    case Ease::InOutQuad:
      return PowInOut(t, 2);
    case Ease::InCubic:
      return PowIn(t, 3);
    case Ease::OutCubic:
      return PowOut(t, 3);
    case Ease::InOutCubic:
      return PowInOut(t, 3);
    case Ease::InQuart:
      return PowIn(t, 4);
    case Ease::OutQuart:
      return PowOut(t, 4);
    case Ease::InOutQuart:
      return PowInOut(t, 4);
    case Ease::InQuint:
      return PowIn(t, 5);
    case Ease::OutQuint:
      return PowOut(t, 5);
    case Ease::InOutQuint:
      return PowInOut(t, 5);
    case Ease::InExpo:
      // The power alone would start at 2^-10, about 0.001, instead of 0.
      return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      // fmax keeps a t slightly past 1 from giving the square root a negative number, hence NaN.
      return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                      : (std::sqrt(std::fmax(0.0f, 1.0f - PowIn(-2.0f * t + 2.0f, 2))) + 1.0f) / 2.0f;
    case Ease::InElastic:
      if (t == 0.0f || t == 1.0f) return t;
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
    case Ease::OutElastic:
      if (t == 0.0f || t == 1.0f) return t;
      return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic:
      if (t == 0.0f || t == 1.0f) return t;
      // At t = 0.5 the sine's angle is -1.125 * kElasticInOut, a quarter turn back, so both halves
      // give 0.5.
      return t < 0.5f
                 ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f
                 : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f + 1.0f;
    case Ease::InBack:
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        float u = 2.0f * t;
        return (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) / 2.0f;
      }
      float u = 2.0f * t - 2.0f;
      return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::Flash:
      return FlashLegs(t, [](float u) { return u; });
    case Ease::InFlash:
      return FlashLegs(t, [](float u) { return PowIn(u, 2); });
    case Ease::OutFlash:
      return FlashLegs(t, [](float u) { return PowOut(u, 2); });
    case Ease::InOutFlash:
      return FlashLegs(t, [](float u) { return PowInOut(u, 2); });
  }
  // A value outside the enum's cases eases linearly.
  return t;
}

}  // namespace tween
