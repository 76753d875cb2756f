#pragma once
// One point of a spline as Spline::Evaluate and Spline::Project report it: where it is, which way
// the spline runs there, and at which percent of its length (0 at the first control point, 1 at the
// last, proportional to the distance travelled along the spline).
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace spline {

struct SplineSample {
  engine::Vector3 position;
  /// Unit tangent toward percent 1 (zero only on a spline of fewer than two distinct points).
  engine::Vector3 forward = engine::Vector3::forward;
  /// The spline object's up axis.
  engine::Vector3 up = engine::Vector3::up;
  /// Looks along `forward` with `up` as up.
  engine::Quaternion rotation;
  double percent = 0;
};

}  // namespace spline
