// The world shape of a box collider.
#include <algorithm>
#include <cmath>

#include "platform/engine/physics/BoxCollider.h"

namespace engine {

using physics::WorldShape;

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// The scale applies first, along the local axes, then the rotation, then the move.
Vector3 Place(Vector3 local, Vector3 position, Quaternion rotation, Vector3 scale) {
  return position + rotation * Vector3::Scale(scale, local);
}
}  // namespace

// Abs keeps a mirrored scale from giving negative half extents: size 2 at scale -3 gives 6 * 0.5 =
// 3.
WorldShape BoxCollider::ComputeShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
  return WorldShape::Box(Place(center, position, rotation, scale), rotation, Abs(Vector3::Scale(size, scale)) * 0.5f);
}

}  // namespace engine
