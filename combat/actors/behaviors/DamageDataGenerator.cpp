/*
 * Builds the damage record for one attack by reading the attacker's stats at the moment of the
 * call. Base damage goes in first, then a possible critical effect, then the elemental effects
 * whose stats are large enough.
 */
#include "combat/actors/behaviors/DamageDataGenerator.h"

#include <algorithm>

#include "combat/interactions/DamageDataPool.h"
#include "platform/engine/Random.h"

namespace Core::Characters::Behaviors {

using Core::Characters::Interactions::Damageable::DamageData;
using Core::Characters::Interactions::Damageable::DamageDataPool;
using Core::Characters::Interactions::Damageable::DamageEffect;
using Core::Characters::Interactions::Damageable::DamageEffectType;
using Core::Stats::StatType;

namespace {
// A null provider, a failed lookup and a null stat all read as 0, so callers need no checks of
// their own.
float ValueOr0(Core::Stats::IStatsProvider* stats, StatType type) {
  Core::Stats::Stat* s = nullptr;
  return stats && stats->TryGetStat(type, s) && s ? s->Value() : 0.0f;
}
}  // namespace

std::shared_ptr<DamageData> DamageDataGenerator::Generate(const Core::Characters::Interactions::IInteractionData& interaction) {
  // A record per shot, from the pool of records nobody else holds: it comes with room for the
  // effects added below, so a steady volley allocates nothing (a new record's list would).
  std::shared_ptr<DamageData> data =
      DamageDataPool::Copy(DamageData(interaction.GetInteractor(), ValueOr0(statsProvider, StatType::AttackDamage)));
  float chance = ValueOr0(statsProvider, StatType::CriticalChance);
  // The comparison is strict, so a chance of 0 never gives a critical. The draw is made even then,
  // which advances the shared generator on every call.
  if (chance > engine::Random::value()) {
    // CriticalDamage 0.5 gives 1.5; -0.2 would give 0.8 and is raised to 1, so a critical never
    // weakens the hit.
    data->damageEffects.emplace_back(DamageEffectType::Critical,
                                     std::max(1.0f, 1.0f + ValueOr0(statsProvider, StatType::CriticalDamage)));
  }
  const std::pair<StatType, DamageEffectType> extras[] = {
      {StatType::FireAttackEffect, DamageEffectType::Fire},
      {StatType::FrostAttackEffect, DamageEffectType::Frost},
      {StatType::PoisonAttackEffect, DamageEffectType::Poison},
  };
  for (auto [statType, effectType] : extras) {
    Core::Stats::Stat* s = nullptr;
    if (!statsProvider || !statsProvider->TryGetStat(statType, s) || !s) continue;
    float v = s->Value();
    if (v >= 0.01f) data->damageEffects.emplace_back(effectType, v);
  }
  return data;
}

}  // namespace Core::Characters::Behaviors
