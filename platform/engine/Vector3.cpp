/*
 * Carries out the longer vector operations: motion towards a target, length limits, angles,
 * projections and text. SignedAngle builds on Angle, ProjectOnPlane on Project and SmoothDamp on
 * ClampMagnitude. Only SmoothDamp carries state from call to call, in the velocity its caller
 * keeps.
 */
#include "platform/engine/Vector3.h"

#include <ostream>

#include "platform/engine/NumberFormat.h"

namespace engine {

std::string Vector3::ToString() const {
  return "(" + ToStringF(x, 2) + ", " + ToStringF(y, 2) + ", " + ToStringF(z, 2) + ")";
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 delta = target - current;
  float sqrDistance = delta.sqrMagnitude();
  // Squaring would lose the sign, so it is tested first: a negative maxDistanceDelta moves away
  // from target. The zero test prevents a division by zero below.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
  float sqrLength = vector.sqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return vector;
  return vector / std::sqrt(sqrLength) * maxLength;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
  return Angle(from, to) * sign;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
  float sqrLength = onNormal.sqrMagnitude();
  if (sqrLength < Mathf::Epsilon) return Vector3::zero;
  // Dividing by the squared length spares onNormal from being unit length: (2, 3, 0) on (0, 2, 0)
  // gives 6 / 4 = 1.5, so (0, 3, 0).
  return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
  return vector - Project(vector, planeNormal);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Kept because target is moved below when the speed limit shortens change.
  Vector3 originalTarget = target;
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Never overshoot: stop at the target once the step would pass it.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = Vector3::zero;
  }
  return output;
}

std::ostream& operator<<(std::ostream& out, const Vector3& value) { return out << value.ToString(); }

}  // namespace engine
