#pragma once
// The base of the physics shapes (sphere, box, capsule). A collider takes part in the simulation
// while it is enabled on an active object in a loaded scene; its layer is its object's layer, its
// size and `isTrigger` may change at any time (the physics step reads them each step).
//
// The rigid body a collider belongs to is the nearest Rigidbody on its own object or an ancestor
// (attachedRigidbody); colliders of one body never touch each other, and colliders without a body
// belong to their own object in that sense. Shapes follow the object's world pose and scale.
#include <cstdint>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/physics/ShapeGeometry.h"

namespace engine {

class Rigidbody;

namespace physics {
class PhysicsWorld;
}

class Collider : public Behaviour {
 public:
  Collider() = default;
  ~Collider() override;

  bool isTrigger = false;
  /// The shape's centre in the object's local space.
  Vector3 center;

  Rigidbody* attachedRigidbody() const { return body; }
  /// The world box around the shape as it is now.
  Bounds bounds() const;
  /// The shape in world space for an object at the given world pose and scale (engine use).
  virtual physics::WorldShape ComputeShape(Vector3 position, Quaternion rotation, Vector3 scale) const = 0;
  /// The shape in world space as it is now.
  physics::WorldShape WorldShapeNow() const;
  /// How many words a collider's shape inputs take.
  static constexpr int kShapeInputs = 4;
  /// Engine use, for the simulation's kept shapes: whether `words` hold the bits of the fields of
  /// this kind of collider that ComputeShape reads besides `center` and the pose (unused words
  /// 0), and writes them there. A kind that does not list them answers false: its shape is built
  /// afresh each step.
  virtual bool KeepShapeInputs(uint32_t (&words)[kShapeInputs]) const {
    (void)words;
    return false;
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

  template <class V>
  void Fields(V& v) {
    v("isTrigger", isTrigger);
    v("center", center);
  }

 private:
  friend class physics::PhysicsWorld;
  int proxy = -1;            // slot in the simulation, -1 while out of it
  Rigidbody* body = nullptr;  // attached rigid body (kept by the simulation)
};

}  // namespace engine
