#pragma once
// A box of `size` (full edge lengths, local axes) around `center`, scaled by the object's scale.
#include <string_view>

#include "platform/engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  static constexpr std::string_view TypeName = "BoxCollider";

  BoxCollider() = default;

  Vector3 size = Vector3::one;

  physics::WorldShape ComputeShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;

  template <class V>
  void Fields(V& v) {
    Collider::Fields(v);
    v("size", size);
  }
};

}  // namespace engine
