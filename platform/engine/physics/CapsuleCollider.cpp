// The world shape of a capsule collider.
#include <algorithm>
#include <cmath>

#include "platform/engine/physics/CapsuleCollider.h"

namespace engine {

using physics::WorldShape;

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector3 Place(Vector3 local, Vector3 position, Quaternion rotation, Vector3 scale) {
  return position + rotation * Vector3::Scale(scale, local);
}
}  // namespace

WorldShape CapsuleCollider::ComputeShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
  int axis = std::clamp(direction, 0, 2);
  Vector3 s = Abs(scale);
  // For direction 1 the indices wrap to 2 and 0, the two axes across the capsule.
  float r = std::fabs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // Never below r, so half - r cannot turn negative: radius 0.5 and height 0.5 at scale 1 give
  // half 0.5, and both end points fall on the centre, a sphere.
  float half = std::max(std::fabs(height) * s[axis] * 0.5f, r);
  Vector3 local;
  local[axis] = 1;
  Vector3 along = rotation * local * (half - r);
  Vector3 c = Place(center, position, rotation, scale);
  return WorldShape::Capsule(c - along, c + along, r);
}

}  // namespace engine
