/*
 * Tests a point against a collider's current world shape, with one distance rule per shape kind
 * and a small shared tolerance for rounding.
 */
#include "core/extensions/PhysicsExtensions.h"

#include <cmath>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/ShapeGeometry.h"

namespace Extensions {

namespace {
constexpr float kSurface = 1e-4f;
}

bool ContainsPoint(const engine::Collider* collider, engine::Vector3 point) {
  const engine::physics::WorldShape shape = collider->WorldShapeNow();
  switch (shape.kind) {
    case engine::physics::ShapeKind::Sphere:
      return (point - shape.center).magnitude() <= shape.radius + kSurface;
    case engine::physics::ShapeKind::Capsule:
      // A capsule is all points within the radius of its inner segment a-b, so this is the sphere
      // test taken from the nearest segment point.
      return (point - engine::physics::ClosestPointOnSegment(point, shape.a, shape.b)).magnitude() <=
             shape.radius + kSurface;
    case engine::physics::ShapeKind::Box: {
      const engine::Vector3 d = point - shape.center;
      // The offset is projected on each box axis, so a rotated box needs no special case; one axis
      // beyond its half size is enough to reject.
      for (int i = 0; i < 3; ++i)
        if (std::fabs(engine::Vector3::Dot(d, shape.axis[i])) > shape.half[i] + kSurface) return false;
      return true;
    }
  }
  return false;
}

}  // namespace Extensions
