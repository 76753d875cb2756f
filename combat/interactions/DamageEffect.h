#pragma once
// One extra of a hit. For Critical the value is the damage multiplier (at least 1); for Fire,
// Frost and Poison it is a flat amount the receiver adds on top of the damage and the damage
// numbers show on its own.
#include "combat/interactions/DamageEffectType.h"

namespace Core::Characters::Interactions::Damageable {

class DamageEffect {
 public:
  DamageEffectType type = DamageEffectType::None;
  float value = 0.0f;

  DamageEffect() = default;
  DamageEffect(DamageEffectType type, float value) : type(type), value(value) {}
};

}  // namespace Core::Characters::Interactions::Damageable
