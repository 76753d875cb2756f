#include "platform/engine/physics/Collider.h"

#include "platform/engine/Transform.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() { physics::PhysicsWorld::Unregister(this); }

physics::WorldShape Collider::WorldShapeNow() const {
  const Transform* t = transform();
  if (!t) return ComputeShape(Vector3::zero, Quaternion::identity, Vector3::one);
  return ComputeShape(t->position(), t->rotation(), t->lossyScale());
}

Bounds Collider::bounds() const { return WorldShapeNow().bounds; }

// Entering and leaving the simulation follows the enabled state; the simulation reads the shape
// itself each step.
void Collider::OnEnable() { physics::PhysicsWorld::Register(this); }
void Collider::OnDisable() { physics::PhysicsWorld::Unregister(this); }
void Collider::OnTransformParentChanged() { physics::PhysicsWorld::Reattach(this); }

}  // namespace engine
