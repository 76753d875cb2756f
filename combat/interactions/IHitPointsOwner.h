#pragma once
// A model that says where a hit should land on it.
#include "combat/interactions/DamageData.h"
#include "platform/engine/Transform.h"

namespace Core::Characters::Interactions::Damageable {

class IHitPointsOwner {
 public:
  virtual ~IHitPointsOwner() = default;
  /// The transform to aim at for that hit, or null.
  virtual engine::Transform* GetHitPoint(const DamageData& damageData) = 0;
};

}  // namespace Core::Characters::Interactions::Damageable
