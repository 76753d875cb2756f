#pragma once
// The time a chain needs to crawl a whole spline at `speed` x the speed curve (evaluated over the
// spline's percent, 0 to 1), in 100 steps of equal length, shortened by 3 %. Seconds of game time.
//
// A curve that is not positive over a step would make the time infinite: such a step is counted
// at the base speed instead, with an error line; a speed that is not positive gives 0, logged.
#include "platform/engine/AnimationCurve.h"
#include "platform/spline/Spline.h"

class PathTimeCalculator {
 public:
  static constexpr int steps = 100;
  static float GetPathTime(const spline::Spline& spline, float speed, const engine::AnimationCurve& speedCurve);
  static float GetPathTime(float length, float speed, const engine::AnimationCurve& speedCurve);
};
