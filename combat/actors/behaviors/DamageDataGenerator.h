#pragma once
// The damage of one attack from the attacker's stats, as they are now:
//   damage = AttackDamage (0 without the stat), dealt by the interaction's interactor, no point;
//   then, in this order: Critical when CriticalChance > a uniform draw in [0, 1] (the engine's
//   shared generator), valued max(1, 1 + CriticalDamage) (a missing CriticalDamage counts 0);
//   Fire, Frost and Poison from FireAttackEffect, FrostAttackEffect and PoisonAttackEffect when
//   the stat exists and is at least 0.01, with its value.
#include "combat/actors/behaviors/IDamageDataGenerator.h"
#include "combat/stats/IStatsProvider.h"

namespace Core::Characters::Behaviors {

class DamageDataGenerator : public IDamageDataGenerator {
 public:
  explicit DamageDataGenerator(Core::Stats::IStatsProvider* statsProvider) : statsProvider(statsProvider) {}
  std::shared_ptr<Core::Characters::Interactions::Damageable::DamageData> Generate(
      const Core::Characters::Interactions::IInteractionData& interactionData) override;

 private:
  Core::Stats::IStatsProvider* statsProvider;
};

}  // namespace Core::Characters::Behaviors
