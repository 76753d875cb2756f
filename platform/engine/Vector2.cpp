/*
 * Implements the longer Vector2 operations: text, limited steps, angles and damped motion. The
 * step and clamp functions test limits on squared lengths and take a root only when they must
 * rescale. SignedAngle builds on Angle, and SmoothDamp on ClampMagnitude.
 */
#include "platform/engine/Vector2.h"

#include <ostream>

#include "platform/engine/NumberFormat.h"

namespace engine {

std::string Vector2::ToString() const {
  return "(" + ToStringF(x, 2) + ", " + ToStringF(y, 2) + ")";
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 delta = target - current;
  float sqrDistance = delta.sqrMagnitude();
  // The zero test also guards the division below. A negative step never snaps to the target but
  // moves away from it.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
  float sqrLength = vector.sqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return vector;
  return vector / std::sqrt(sqrLength) * maxLength;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos returns NaN.
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The cross product gives the side: (1, 0) to (0, 1) yields 1, so +90.
  float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return Angle(from, to) * sign;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x): x = 1 gives 1 / 2.715, about 0.368.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector2 originalTarget = target;
  Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;
  // Never overshoot: stop at the target once the step would pass it.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    // Zeroing the velocity as well keeps the next call from carrying on past the target.
    output = originalTarget;
    currentVelocity = Vector2::zero;
  }
  return output;
}

std::ostream& operator<<(std::ostream& out, const Vector2& value) { return out << value.ToString(); }

}  // namespace engine
