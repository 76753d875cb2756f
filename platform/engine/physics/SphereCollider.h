#pragma once
// A sphere of `radius` around `center`, scaled by the largest axis of the object's scale.
#include <string_view>

#include "platform/engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  static constexpr std::string_view TypeName = "SphereCollider";

  SphereCollider() = default;

  float radius = 0.5f;

  physics::WorldShape ComputeShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;

  template <class V>
  void Fields(V& v) {
    Collider::Fields(v);
    v("radius", radius);
  }
};

}  // namespace engine
