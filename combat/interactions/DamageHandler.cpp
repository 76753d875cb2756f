/*
 * Cuts off the fraction of a hit's final damage, so 12.9 becomes 12 rather than 13.
 */
#include "combat/interactions/DamageHandler.h"

#include "platform/engine/Mathf.h"

namespace Core::Characters::Interactions::Damageable {

int DamageHandler::GetDamageValue(const IDamageData& damageData) const {
  return engine::Mathf::ToInt(damageData.GetDamageValue());
}

}  // namespace Core::Characters::Interactions::Damageable
