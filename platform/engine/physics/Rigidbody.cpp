/*
 * Turns requests to push, turn or place a body into state on the Rigidbody, and enters or removes
 * it from PhysicsWorld as it is enabled, disabled or destroyed. Forces and torques either build up
 * in force and torque or change linear and angular at once, depending on the mode. MovePosition
 * and MoveRotation only record a target, while the Set methods write the transform directly.
 */
#include "platform/engine/physics/Rigidbody.h"

#include <algorithm>

#include "platform/engine/Bounds.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
  physics::PhysicsWorld::RemoveBody(this);
  // Colliders can still be attached to a disabled body, so they are released here and not in
  // OnDisable.
  physics::PhysicsWorld::ForgetBody(this);
}

void Rigidbody::OnEnable() { physics::PhysicsWorld::AddBody(this); }

void Rigidbody::OnDisable() {
  physics::PhysicsWorld::RemoveBody(this);
  stepDisplacement = Vector3::zero;
}

Vector3 Rigidbody::position() const { return transform() ? transform()->position() : Vector3::zero; }
void Rigidbody::SetPosition(Vector3 p) {
  if (transform()) transform()->SetPosition(p);
  // Drops a target left by an earlier MovePosition, which would otherwise outlive this placement.
  hasTarget = false;
}
Quaternion Rigidbody::rotation() const { return transform() ? transform()->rotation() : Quaternion::identity; }
void Rigidbody::SetRotation(Quaternion r) {
  if (transform()) transform()->SetRotation(r);
  hasTargetRotation = false;
}

void Rigidbody::MovePosition(Vector3 p) {
  target = p;
  hasTarget = true;
}

void Rigidbody::MoveRotation(Quaternion r) {
  targetRotation = r;
  hasTargetRotation = true;
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    // The sum is kept as acceleration, so mass is applied here and both continuous modes can share
    // it.
    case ForceMode::Force: force += f * InverseMass(); break;
    case ForceMode::Acceleration: force += f; break;
    case ForceMode::Impulse: linear += f * InverseMass(); break;
    case ForceMode::VelocityChange: linear += f; break;
  }
}

Vector3 Rigidbody::inertiaTensor() const {
  Bounds b;
  Vector3 size = physics::PhysicsWorld::BodyBounds(this, b) ? b.size() : Vector3::one;
  float m = mass > 0 ? mass : 1;
  // Solid box formula: mass 12 and size (1, 2, 3) give (13, 10, 5). The floor keeps AngularChange
  // from dividing by zero.
  auto moment = [&](float u, float v) { return std::max(m / 12.0f * (u * u + v * v), 1e-6f); };
  return {moment(size.y, size.z), moment(size.x, size.z), moment(size.x, size.y)};
}

Vector3 Rigidbody::AngularChange(Vector3 t) const {
  Quaternion q = rotation();
  // The tensor is per body axis, so the torque is rotated into body space, divided, and rotated
  // back.
  Vector3 local = Quaternion::Inverse(q) * t;
  Vector3 inertia = inertiaTensor();
  return q * Vector3(local.x / inertia.x, local.y / inertia.y, local.z / inertia.z);
}

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force: torque += AngularChange(t); break;
    case ForceMode::Acceleration: torque += t; break;
    case ForceMode::Impulse: angular += AngularChange(t); break;
    case ForceMode::VelocityChange: angular += t; break;
  }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  if (isKinematic) return;
  Vector3 centre = position();
  float distance = (centre - explosionPosition).magnitude();
  if (explosionRadius > 0 && distance > explosionRadius) return;
  // Linear falloff: force 100, radius 10 and distance 4 give 60. A radius of zero or less means
  // full strength at any distance.
  float strength = explosionRadius > 0 ? explosionForce * (1 - distance / explosionRadius) : explosionForce;
  // Lowering the origin tilts the push upwards without changing its strength.
  Vector3 direction = (centre - (explosionPosition - Vector3::up * upwardsModifier)).normalized();
  AddForce(direction * strength, mode);
}

}  // namespace engine
