#pragma once
// A capsule around `center`: `height` end to end (never less than its width) along the local axis
// `direction` (0 X, 1 Y, 2 Z), of `radius`. The height scales with the object's scale along that
// axis, the radius with the larger of the other two.
#include <string_view>

#include "platform/engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  static constexpr std::string_view TypeName = "CapsuleCollider";

  CapsuleCollider() = default;

  float radius = 0.5f;
  float height = 2;
  int direction = 1;

  physics::WorldShape ComputeShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;

  template <class V>
  void Fields(V& v) {
    Collider::Fields(v);
    v("radius", radius);
    v("height", height);
    v("direction", direction);
  }
};

}  // namespace engine
