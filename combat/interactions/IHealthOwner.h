#pragma once
// Whatever has hit points (the player, an enemy, a chain unit): how state behaviours and
// conditions reach them through the owner's state-machine context.
#include "combat/interactions/IHealthProvider.h"
#include "core/states/StateParts.h"

namespace Core::Characters::Interactions::Damageable {

class IHealthOwner : public virtual Core::States::IContextProperty {
 public:
  virtual IHealthProvider* HealthProvider() = 0;
};

}  // namespace Core::Characters::Interactions::Damageable
