#pragma once
// The damage of one aimed attack: the actor's AttackDamage (0 without it) plus the weapon's own
// AttackDamage (when its stats have one), no effects (aimed attacks roll no critical hit), aimed
// at the target's damage point: its hit point for this damage when it has one, else its
// interaction point, else the target itself.
#include "combat/actors/behaviors/IDamageDataGenerator.h"
#include "combat/stats/IStatsProvider.h"

namespace Core::Characters::Behaviors {

class TargetDamageDataGenerator : public IDamageDataGenerator {
 public:
  TargetDamageDataGenerator(Core::Stats::IStatsProvider* actorStatsProvider, Core::Stats::IStatsProvider* weaponStatsProvider)
      : actorStatsProvider(actorStatsProvider), weaponStatsProvider(weaponStatsProvider) {}
  std::shared_ptr<Interactions::Damageable::DamageData> Generate(const Interactions::IInteractionData& data) override;
  static engine::Transform* GetDamagePoint(engine::Transform* target, const Interactions::Damageable::DamageData& damageData);

 private:
  Core::Stats::IStatsProvider* actorStatsProvider;
  Core::Stats::IStatsProvider* weaponStatsProvider;
};

}  // namespace Core::Characters::Behaviors
