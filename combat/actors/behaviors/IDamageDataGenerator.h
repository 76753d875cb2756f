/*
 * Interface that turns the data of one interaction into a damage record, returned under shared
 * ownership so the caller can keep it.
 */
#pragma once
// Builds the damage record of one attack.
#include <memory>

#include "combat/interactions/DamageData.h"
#include "combat/interactions/IInteractionData.h"

namespace Core::Characters::Behaviors {

class IDamageDataGenerator {
 public:
  virtual ~IDamageDataGenerator() = default;
  virtual std::shared_ptr<Core::Characters::Interactions::Damageable::DamageData> Generate(
      const Core::Characters::Interactions::IInteractionData& interactionData) = 0;
};

}  // namespace Core::Characters::Behaviors
