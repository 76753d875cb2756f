// The world shapes of the three collider kinds.
#include <algorithm>
#include <cmath>

#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/SphereCollider.h"

namespace engine {

using physics::WorldShape;

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// Scales before rotating, so the scale acts along the object's own axes. The sign of the scale is
// kept here, and a negative one mirrors the offset.
Vector3 Place(Vector3 local, Vector3 position, Quaternion rotation, Vector3 scale) {
  return position + rotation * Vector3::Scale(scale, local);
}
}  // namespace

WorldShape SphereCollider::ComputeShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
  Vector3 s = Abs(scale);
  return WorldShape::Sphere(Place(center, position, rotation, scale), std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

WorldShape BoxCollider::ComputeShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
  // The offset takes the signed scale while the size takes its absolute value, so mirroring moves
  // the box but never turns it inside out.
  return WorldShape::Box(Place(center, position, rotation, scale), rotation, Abs(Vector3::Scale(size, scale)) * 0.5f);
}

WorldShape CapsuleCollider::ComputeShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
  int axis = std::clamp(direction, 0, 2);
  Vector3 s = Abs(scale);
  float r = std::fabs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // The height includes both round ends and can't fall below the diameter. At scale 1, height 2
  // and radius 0.5 give half 1 and core ends 0.5 either side of the centre; height 0.5 gives half
  // 0.5, both ends meet, and the capsule is a sphere.
  float half = std::max(std::fabs(height) * s[axis] * 0.5f, r);
  Vector3 local;
  local[axis] = 1;
  Vector3 along = rotation * local * (half - r);
  Vector3 c = Place(center, position, rotation, scale);
  return WorldShape::Capsule(c - along, c + along, r);
}

}  // namespace engine
