/*
 * Formats four-component vectors and does the two operations that must guard a division by length,
 * MoveTowards and Project.
 */
#include "platform/engine/Vector4.h"

#include <ostream>

#include "platform/engine/NumberFormat.h"

namespace engine {

std::string Vector4::ToString() const {
  return "(" + ToStringF(x, 2) + ", " + ToStringF(y, 2) + ", " + ToStringF(z, 2) + ", " +
         ToStringF(w, 2) + ")";
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  Vector4 delta = target - current;
  float sqrDistance = delta.sqrMagnitude();
  // From the origin to (3, 4, 0, 0) with a step of 2, the distance is 5 and the result (1.2, 1.6,
  // 0, 0).
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) {
  float sqrLength = b.sqrMagnitude();
  // Tested before dividing, as a zero b would give NaN.
  if (sqrLength < Mathf::Epsilon) return Vector4::zero;
  return b * (Dot(a, b) / sqrLength);
}

std::ostream& operator<<(std::ostream& out, const Vector4& value) { return out << value.ToString(); }

}  // namespace engine
