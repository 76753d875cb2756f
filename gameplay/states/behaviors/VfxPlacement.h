#pragma once
// Where a pooled effect of a chain-unit behaviour goes. From the pool, at an anchor (a unit's
// centre point or a part's rotator): with `parentToPart` as the anchor's child at local
// position `positionOffset`, local angles zero; otherwise at the anchor's world position plus
// the offset, with the template's rotation and no parent. Then
//   variant A: `rotationOffset` is added to the world Euler angles, then (lookAtPartForward) the
//              effect faces the anchor's forward;
//   variant B: (lookAtPartForward) it faces the anchor's forward, then the offset is added.
// The effect is played. Null without a template or an anchor.
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace Core::Characters::States::Behaviors {

struct VfxPlacement {
  enum class Variant { A, B };
  engine::Vector3 positionOffset;
  engine::Vector3 rotationOffset;
  bool parentToPart = false;
  bool lookAtPartForward = true;

  engine::ParticleSystem* Spawn(const engine::ParticleSystem* prefab, engine::Transform* anchor, Variant variant) const;
  /// Returns an effect to the pool (nothing for one that is gone).
  static void Despawn(engine::ParticleSystem* effect);
};

}  // namespace Core::Characters::States::Behaviors
