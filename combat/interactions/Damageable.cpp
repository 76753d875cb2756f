/*
 * Applies a part's multiplier and critical setting to a hit, then lets OnHit listeners act on the
 * result.
 */
#include "combat/interactions/Damageable.h"

#include "platform/engine/Debug.h"

namespace Core::Interactions::Damageable {

using Core::Characters::Interactions::Damageable::DamageData;

void Damageable::HandleDamage(IDamageData& damageData) {
  // The cast is needed because IDamageData offers no way to change a hit.
  auto* record = dynamic_cast<DamageData*>(&damageData);
  if (record == nullptr) {
    engine::Debug::LogError("Something wrong: Damageable received a hit record that is not a DamageData.", this);
    return;
  }
  record->SetDamageMultiplier(damageMultiplier);
  if (!isCriticalDamageEnabled) record->DisableCriticalDamage();
  OnHit(*this, *record);
}

}  // namespace Core::Interactions::Damageable
