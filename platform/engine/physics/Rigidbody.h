#pragma once
// A rigid body: moves its object in the physics steps. A dynamic body (isKinematic off) moves by
// its velocity, which gravity (with useGravity), forces and drag change; it turns by its angular
// velocity (radians per second, world axes, at most maxAngularVelocity). A kinematic body ignores
// velocity, gravity and forces and moves only where MovePosition and MoveRotation send it (or
// where its transform is put). Integration is semi-implicit Euler at Time::fixedDeltaTime seconds
// of game time per step; drag divides the velocity by (1 + drag x step).
//
// Moving with MovePosition, or by velocity, happens inside the step and is swept: the body's
// colliders report the triggers they passed on the way. Setting the position (SetPosition, or the
// transform directly) teleports: nothing between the two places is touched.
//
// The body's centre of mass is its object's position; its inertia is that of a solid box the size
// of its colliders' bounds (a unit cube without colliders), with the body's mass.
//
// AddExplosionForce(force, origin, radius, upwards): the push runs from (origin - up x upwards)
// toward the body's centre of mass, with `force` x (1 - distance / radius), where distance runs
// from `origin` to the centre of mass; nothing happens beyond the radius, and a radius of 0 pushes
// with the full force at any distance.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/physics/ForceMode.h"

namespace engine {

namespace physics {
class PhysicsWorld;
}

class Rigidbody : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "Rigidbody";

  Rigidbody() = default;
  ~Rigidbody() override;

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  float maxAngularVelocity = 7;

  Vector3 velocity() const { return linear; }
  void SetVelocity(Vector3 v) { linear = v; }
  Vector3 angularVelocity() const { return angular; }
  void SetAngularVelocity(Vector3 w) { angular = w; }

  Vector3 position() const;
  /// Teleports the body (and its object).
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion r);
  /// Moves the body to `p` in the next physics step, sweeping its colliders on the way.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion r);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                         float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

  /// Principal moments of inertia about the object's local axes.
  Vector3 inertiaTensor() const;

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("mass", mass);
    v("drag", drag);
    v("angularDrag", angularDrag);
    v("useGravity", useGravity);
    v("isKinematic", isKinematic);
    v("maxAngularVelocity", maxAngularVelocity);
  }

 private:
  friend class physics::PhysicsWorld;
  float InverseMass() const { return mass > 0 ? 1.0f / mass : 0.0f; }
  Vector3 AngularChange(Vector3 torque) const;

  Vector3 linear, angular;
  Vector3 force, torque;  // to act over the next step (already divided as the mode says)
  bool hasTarget = false, hasTargetRotation = false;
  Vector3 target;
  Quaternion targetRotation;
  Vector3 stepDisplacement;  // how far the last step moved it (sweeps)
  int listIndex = -1;
};

}  // namespace engine
