#pragma once
// A capsule around `center`: `height` end to end (never less than its width) along the local axis
// `direction` (0 X, 1 Y, 2 Z), of `radius`. The height scales with the object's scale along that
// axis, the radius with the larger of the other two.
#include <bit>
#include <cstdint>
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
  bool KeepShapeInputs(uint32_t (&words)[kShapeInputs]) const override {
    const uint32_t now[kShapeInputs] = {std::bit_cast<uint32_t>(radius), std::bit_cast<uint32_t>(height), static_cast<uint32_t>(direction), 0u};
    const bool same = ((words[0] ^ now[0]) | (words[1] ^ now[1]) | (words[2] ^ now[2]) | (words[3] ^ now[3])) == 0;
    for (int i = 0; i < kShapeInputs; ++i) words[i] = now[i];
    return same;
  }

  template <class V>
  void Fields(V& v) {
    Collider::Fields(v);
    v("radius", radius);
    v("height", height);
    v("direction", direction);
  }
};

}  // namespace engine
