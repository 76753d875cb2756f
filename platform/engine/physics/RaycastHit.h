#pragma once
// The nearest hit of a raycast. `transform` is the transform of the collider's own object (not
// that of its rigid body); `distance` runs from the ray's origin to `point` along the ray.
#include "platform/engine/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Transform* transform = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

}  // namespace engine
