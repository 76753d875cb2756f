/*
 * Gives a collider a spherical world shape and lets its holder find out whether the radius has
 * changed since the last look.
 */
#pragma once
// A sphere of `radius` around `center`, scaled by the largest axis of the object's scale.
#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  static constexpr std::string_view TypeName = "SphereCollider";

  SphereCollider() = default;

  float radius = 0.5f;

  physics::WorldShape ComputeShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;
  // Returns whether the radius still has the bits stored in words, then stores the current ones,
  // so a change is reported once. Bits are compared, not values: 0 and -0 differ.
  bool KeepShapeInputs(uint32_t (&words)[kShapeInputs]) const override {
    const uint32_t now[kShapeInputs] = {std::bit_cast<uint32_t>(radius), 0u, 0u, 0u};
    const bool same = ((words[0] ^ now[0]) | (words[1] ^ now[1]) | (words[2] ^ now[2]) | (words[3] ^ now[3])) == 0;
    for (int i = 0; i < kShapeInputs; ++i) words[i] = now[i];
    return same;
  }

  template <class V>
  void Fields(V& v) {
    Collider::Fields(v);
    v("radius", radius);
  }
};

}  // namespace engine
