#pragma once
// The target of a targeted attack, followed while the attack's behaviour is enabled.
#include "combat/interactions/IDamageable.h"

namespace Core::Characters::Interactions::Combat {

class IAttackTargetProvider {
 public:
  virtual ~IAttackTargetProvider() = default;
  virtual void OnEnabled() = 0;
  virtual void OnDisabled() = 0;
  /// The target now, or null.
  virtual Damageable::IDamageable* GetTarget() = 0;
};

}  // namespace Core::Characters::Interactions::Combat
