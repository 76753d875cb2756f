/*
 * Provides the list forms of Min and Max and two spring smoothers, the angle one delegating to the
 * plain one. The caller must keep currentVelocity between calls, as it carries the spring's state.
 */
#include "platform/engine/Mathf.h"

#include <algorithm>

namespace engine {

float Mathf::Min(std::initializer_list<float> values) {
  return values.size() == 0 ? 0.0f : std::min(values);
}

float Mathf::Max(std::initializer_list<float> values) {
  return values.size() == 0 ? 0.0f : std::max(values);
}

int Mathf::Min(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::min(values); }

int Mathf::Max(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::max(values); }

// A critically damped spring solved with the usual polynomial approximation of exp(-omega * dt),
// so it stays stable for any step; it never overshoots the target.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  // Keeps the division below away from zero.
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limits the distance the spring sees: maxSpeed 10 with smoothTime 0.5 allows at most 5.
  float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the output has passed the real target from either side; it then lands there and
  // stops.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  // Picks the target's nearest equivalent: from 350 to 10 becomes 370, so results can leave 0 to
  // 360.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
