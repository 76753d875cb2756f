/*
 * Finds and edits the extras of one hit and computes its damage. Lookups return the first match,
 * so the critical test, the multiplier and the removal all concern the same entry.
 */
#include "combat/interactions/DamageData.h"

#include <algorithm>

#include "platform/engine/Mathf.h"

namespace Core::Characters::Interactions::Damageable {

DamageData::DamageData(engine::Transform* interactor, float damageValue)
    : interactor(interactor), damageValue(damageValue) {}

DamageEffect* DamageData::GetDamageEffect(DamageEffectType effectType) {
  for (DamageEffect& e : damageEffects)
    if (e.type == effectType) return &e;
  return nullptr;
}

const DamageEffect* DamageData::GetDamageEffect(DamageEffectType effectType) const {
  for (const DamageEffect& e : damageEffects)
    if (e.type == effectType) return &e;
  return nullptr;
}

bool DamageData::IsCriticalDamage() const { return GetDamageEffect(DamageEffectType::Critical) != nullptr; }

float DamageData::GetDamageValue() const {
  const DamageEffect* critical = GetDamageEffect(DamageEffectType::Critical);
  // A base of 10 with a Critical value of 1.5 returns 15 while damageValue stays 10, so repeated
  // calls do not compound.
  return critical != nullptr ? damageValue * critical->value : damageValue;
}

void DamageData::SetDamageMultiplier(float multiplier) {
  const float product = damageValue * multiplier;  // single precision, as the rule is written
  // The rounded result is stored, so successive factors do not cancel out: 5 times 0.5 gives 2,
  // then 2 times 2 gives 4, not 5.
  damageValue = static_cast<float>(engine::Mathf::RoundToInt(product));
}

void DamageData::DisableCriticalDamage() {
  auto it = std::find_if(damageEffects.begin(), damageEffects.end(),
                         [](const DamageEffect& e) { return e.type == DamageEffectType::Critical; });
  if (it != damageEffects.end()) damageEffects.erase(it);
}

}  // namespace Core::Characters::Interactions::Damageable
