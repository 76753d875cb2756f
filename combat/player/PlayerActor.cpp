#include "combat/player/PlayerActor.h"

#include <cmath>

#include "combat/stats/StatType.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters {

void PlayerActor::Awake() {
  // Content may leave the references to the parts under the actor empty: the first of each kind
  // on the object or below it stands in.
  if (!health.Get()) health = GetComponentInChildren<Interactions::Damageable::Health>(true);
  if (!weaponHolder.Get()) weaponHolder = GetComponentInChildren<Core::Weapons::WeaponHolder>(true);
  if (!stateMachine.Get()) stateMachine = GetComponentInChildren<ActorStateMachine>(true);
  if (!animationPlayer.Get()) animationPlayer = GetComponentInChildren<Core::Animations::AnimationPlayer>(true);
}

void PlayerActor::SetStats(std::unique_ptr<Core::Stats::StatsConfig> statsProvider) { stats = std::move(statsProvider); }

void PlayerActor::Initialize() {
  if (isInitialized) {
    engine::Debug::LogWarning("PlayerActor " + gameObject()->name + " is already initialised.", this);
    return;
  }
  if (!stats) stats = engine::DataAsset::Create<Core::Stats::StatsConfig>("PlayerStats");
  // The handler first, so the weapon the holder equips below brings its stats in; the states are
  // built before that, so the start state must not need a weapon.
  if (auto* holder = weaponHolder.Get())
    weaponAdded = holder->OnWeaponAdded().Subscribe([this](Core::Weapons::Weapon& w) { OnWeaponAdded(w); });
  if (auto* machine = stateMachine.Get()) machine->Initialize(this);
  if (auto* holder = weaponHolder.Get()) holder->Initialize(stats.get());
  // The maximum is read once, with the base and weapon stats in.
  if (auto* h = health.Get()) {
    Core::Stats::Stat* healthStat = stats->GetStat(Core::Stats::StatType::Health);
    if (healthStat == nullptr)
      engine::Debug::LogError("PlayerActor " + gameObject()->name + ": its stats have no Health stat.", this);
    h->Initialize(healthStat);
  }
  isInitialized = true;
}

void PlayerActor::OnWeaponAdded(Core::Weapons::Weapon& weapon) {
  Core::Weapons::WeaponData* data = weapon.Data();
  if (data == nullptr || data->stats == nullptr || !stats) return;
  // A copy, so the weapon's asset is never changed by what is later added to the player.
  std::unique_ptr<Core::Stats::StatsConfig> weaponStats = data->stats->CreateCopy();
  stats->AddStats(*weaponStats, "weapon");
}

void PlayerActor::TryAddAdditionalStats() {
  if (!stats) stats = engine::DataAsset::Create<Core::Stats::StatsConfig>("PlayerStats");
  inventoryItemsProvider.emplace(stats.get());
  actorTalentsProvider.emplace(stats.get());
}

void PlayerActor::HandleDamage(IDamageData& damageData) {
  if (auto* h = health.Get()) h->Remove(std::trunc(damageData.GetDamageValue()));
  onHit.Invoke(*this, damageData);
}

void PlayerActor::Update() {
  if (isInitialized && stateMachine.Get() && stateMachine->IsInitialized()) stateMachine->ManualUpdate();
}

void PlayerActor::LateUpdate() {
  if (isInitialized && stateMachine.Get() && stateMachine->IsInitialized()) stateMachine->ManualLateUpdate();
}

void PlayerActor::OnDestroy() { weaponAdded.Reset(); }

Core::Animations::IAnimationEventsReader* PlayerActor::FindAnimationEventsReader(
    bool (*matches)(Core::Animations::IAnimationEventsReader*)) {
  auto* player = animationPlayer.Get();
  if (player == nullptr) return nullptr;
  for (auto* reader : player->gameObject()->GetComponents<Core::Animations::IAnimationEventsReader>())
    if (matches(reader)) return reader;
  return nullptr;
}

}  // namespace Core::Characters
