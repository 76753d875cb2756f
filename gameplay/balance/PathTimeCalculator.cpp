/*
 * Adds up the time of short equal steps along the path, taking each step's speed as the mean of
 * the curve at its two ends.
 */
#include "gameplay/balance/PathTimeCalculator.h"

#include <cmath>
#include <string>

#include "platform/engine/Debug.h"

float PathTimeCalculator::GetPathTime(const spline::Spline& spline, float speed, const engine::AnimationCurve& speedCurve) {
  return GetPathTime(spline.Length(0.0, 1.0), speed, speedCurve);
}

float PathTimeCalculator::GetPathTime(float length, float speed, const engine::AnimationCurve& speedCurve) {
  // Written as a negation so that NaN is refused too.
  if (!(speed > 0.0f) || !std::isfinite(speed)) {
    engine::Debug::LogError("PathTimeCalculator: the speed " + std::to_string(speed) +
                            " is not positive; the path time is 0.");
    return 0.0f;
  }
  const float stepLength = length / static_cast<float>(steps);
  float sum = 0.0f;
  bool clamped = false;
  for (int i = 1; i <= steps; ++i) {
    const float a = speedCurve.Evaluate(static_cast<float>(i - 1) / static_cast<float>(steps)) * speed;
    const float b = speedCurve.Evaluate(static_cast<float>(i) / static_cast<float>(steps)) * speed;
    float mean = (a + b) / 2.0f;
    if (!(mean > 0.0f) || !std::isfinite(mean)) {
      mean = speed;
      clamped = true;
    }
    // For a length of 100, a speed of 2 and a curve constant at 1, each step adds 1 / 2, the sum
    // is 50 and the result 48.5.
    sum += stepLength / mean;
  }
  if (clamped)
    engine::Debug::LogError("PathTimeCalculator: the speed curve is not positive along the path; those steps are "
                            "counted at the base speed.");
  return 0.97f * sum;
}
