// The world shape of a sphere collider.
#include <algorithm>
#include <cmath>

#include "platform/engine/physics/SphereCollider.h"

namespace engine {

using physics::WorldShape;

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector3 Place(Vector3 local, Vector3 position, Quaternion rotation, Vector3 scale) {
  return position + rotation * Vector3::Scale(scale, local);
}
}  // namespace

// A sphere can't stretch unevenly, so the largest absolute scale sets its size: radius 0.5 under
// scale (1, -3, 2) becomes 1.5, while the centre offset still follows the signed scale.
WorldShape SphereCollider::ComputeShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
  Vector3 s = Abs(scale);
  return WorldShape::Sphere(Place(center, position, rotation, scale), std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
