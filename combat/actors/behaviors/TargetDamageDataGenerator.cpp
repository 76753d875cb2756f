/*
 * Builds the damage record for one interaction. Generate sums the two stat providers' damage,
 * creates the record, then passes it to GetDamagePoint to pick where on the target it lands.
 */
#include "combat/actors/behaviors/TargetDamageDataGenerator.h"

#include "combat/actors/IInteractionTarget.h"
#include "combat/interactions/IHitPointsOwner.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters::Behaviors {

namespace {
float DamageOf(Core::Stats::IStatsProvider* stats) {
  Core::Stats::Stat* s = nullptr;
  // A missing provider or stat counts as zero: an actor with 10 and a null weapon provider give 10
  // + 0 = 10.
  return stats && stats->TryGetStat(Core::Stats::StatType::AttackDamage, s) && s ? s->Value() : 0.0f;
}
}  // namespace

std::shared_ptr<Interactions::Damageable::DamageData> TargetDamageDataGenerator::Generate(const Interactions::IInteractionData& data) {
  auto record = std::make_shared<Interactions::Damageable::DamageData>(data.GetInteractor(),
                                                                      DamageOf(actorStatsProvider) + DamageOf(weaponStatsProvider));
  // The record has to exist first, because a hit point owner chooses its point from it.
  record->AddDamagePoint(GetDamagePoint(data.GetTarget(), *record));
  return record;
}

engine::Transform* TargetDamageDataGenerator::GetDamagePoint(engine::Transform* target, const Interactions::Damageable::DamageData& d) {
  if (!target) return nullptr;
  // A hit point owner decides alone: its answer is returned as it is, without trying the
  // interaction point.
  if (auto* points = target->gameObject()->GetComponent<Interactions::Damageable::IHitPointsOwner>()) return points->GetHitPoint(d);
  if (auto* aimed = target->gameObject()->GetComponent<IInteractionTarget>()) return aimed->GetInteractionPoint();
  return target;
}

}  // namespace Core::Characters::Behaviors
