#pragma once
// Easing: maps the elapsed fraction of a tween (0 at its start, 1 at its end) to the fraction of
// the change applied. The codes are stored in data and must not change.
//
// The named eases follow the standard equations (t is the elapsed fraction):
//   Sine   in 1 - cos(t pi/2)           out sin(t pi/2)
//   Quad, Cubic, Quart, Quint: in t^n, out 1 - (1 - t)^n, in-out 2^(n-1) t^n below 0.5
//   Expo   in 2^(10t - 10) (0 at 0)     out 1 - 2^(-10t) (1 at 1)
//   Circ   in 1 - sqrt(1 - t^2)         out sqrt(1 - (t - 1)^2)
//   Back   in (s + 1) t^3 - s t^2, s = 1.70158 (in-out uses s x 1.525)
//   Elastic in -2^(10t - 10) sin((10t - 10.75) 2pi/3) (period 0.3; in-out period 0.45)
//   Bounce out: the four-parabola bounce (7.5625, 2.75); in and in-out mirror it
// The in-out forms run the in form over the first half and the out form over the second.
//
// Flash eases travel to the end and back: three legs (to the end, back to the start, to the end
// again), so the value ends on the end value. Flash runs each leg linearly, InFlash eases each leg
// in (t^2), OutFlash eases it out and InOutFlash both.
//
// Unset means "not chosen": it evaluates as the library's default ease (OutQuad).

namespace tween {

enum class Ease : int {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
};

/// The ease a tween gets when none is set (and what Unset stands for).
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The eased fraction for elapsed fraction t (t in [0, 1]; values outside are not clamped).
/// A code outside the list evaluates as Linear.
float Evaluate(Ease ease, float t);

}  // namespace tween
