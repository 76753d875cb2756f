/*
 * Drives Spawn from an endless routine and tracks the enemies made, so the cap can be checked
 * before each new one. The loop ignores Spawn's result, so a failed attempt simply costs one
 * cooldown.
 */
#include "combat/enemies/EnemyFactory.h"

#include <algorithm>

#include "core/extensions/RandomExtensions.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters {

void EnemyFactory::OnEnable() {
  // Hosted on this component: disabling or destroying the factory stops the loop.
  engine::StartRoutine(SpawnLoop(), this);
}

engine::Routine EnemyFactory::SpawnLoop() {
  while (true) {
    Spawn();
    co_await engine::WaitForSeconds(cooldown);
  }
}

int EnemyFactory::AliveCount() {
  // Dead enemies stop counting even while their objects still exist: 20 tracked with 3 dead leaves
  // 17, which frees three places under the cap.
  std::erase_if(spawned, [](const engine::Ref<EnemyActor>& e) { return e.Get() == nullptr || e->IsDead(); });
  return static_cast<int>(spawned.size());
}

EnemyActor* EnemyFactory::Spawn() {
  if (!enemyPrefab) return nullptr;
  if (maxAlive > 0 && AliveCount() >= maxAlive) return nullptr;
  // tempSetups lives in the factory because the picker needs it again on the next call to avoid
  // repeats.
  SpawnSetup setup = Extensions::GetNotRepeatItem(setups, tempSetups, kNonRepeatCount);
  EnemySpawnPoint* point = setup.spawnPoint.Get();
  if (!point) return nullptr;
  EnemyActor* enemy = engine::Instantiate(enemyPrefab, point->transform());
  // Clears any offset or rotation relative to the spawn point, so the enemy stands exactly on it
  // and faces its way.
  enemy->transform()->localPosition = engine::Vector3::zero;
  enemy->transform()->SetLocalEulerAngles(engine::Vector3::zero);
  if (WayPoint* way = setup.wayPoint.Get()) enemy->SetTarget(way->transform());
  // Stored as a Ref, so AliveCount can notice an enemy that has since been destroyed.
  spawned.emplace_back(enemy);
  return enemy;
}

}  // namespace Core::Characters
