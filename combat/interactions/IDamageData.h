#pragma once
// What a receiver reads of one hit: who dealt it, how much, its extras and where it should land.
#include <vector>

#include "combat/interactions/DamageEffect.h"
#include "platform/engine/Transform.h"

namespace Core::Characters::Interactions::Damageable {

class IDamageData {
 public:
  virtual ~IDamageData() = default;
  /// The dealer's transform, or null.
  virtual engine::Transform* GetInteractor() const = 0;
  /// The damage of the hit, critical multiplier included.
  virtual float GetDamageValue() const = 0;
  /// The list itself.
  virtual const std::vector<DamageEffect>& GetDamageEffects() const = 0;
  virtual bool IsCriticalDamage() const = 0;
  /// The transform to aim at on the target, or null.
  virtual engine::Transform* GetDamagePoint() const = 0;
};

}  // namespace Core::Characters::Interactions::Damageable
