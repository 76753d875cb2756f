#include "combat/weapons/ProjectilesFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "core/extensions/ObjectExtensions.h"
#include "core/services/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/pool/ObjectPool.h"

namespace Core::Weapons::Projectiles {

using Core::Stats::StatType;

ProjectilesFactory::ProjectilesFactory(Core::Stats::IStatsProvider* statsProvider, Projectile* projectilePrefab,
                                       ProjectilesSpawnHelper* spawnHelper)
    : projectilePrefab(projectilePrefab), statsProvider(statsProvider), setupVisitor(statsProvider),
      spawnHelper(spawnHelper) {}

ProjectilesFactory::~ProjectilesFactory() {
  // The waiting volleys refer to this factory: they end with it.
  for (engine::RoutineHandle h : volleys) Core::Infrastructure::CoroutineRunner::StopRoutine(h);
}

void ProjectilesFactory::Create(std::shared_ptr<IDamageData> damageData, Callback callback) {
  std::erase_if(volleys, [](engine::RoutineHandle h) { return !engine::IsRunning(h); });
  engine::RoutineHandle h =
      Core::Infrastructure::CoroutineRunner::StartRoutine(Volley(std::move(damageData), std::move(callback)));
  if (h) volleys.push_back(h);
}

int ProjectilesFactory::Count(StatType type, int extra) const {
  Core::Stats::Stat* stat = statsProvider != nullptr ? statsProvider->GetStat(type) : nullptr;
  const std::int64_t value = stat != nullptr ? engine::Mathf::ToInt(stat->Value()) : 0;
  return static_cast<int>(std::clamp<std::int64_t>(value + extra, INT32_MIN, INT32_MAX));
}

engine::Routine ProjectilesFactory::Volley(std::shared_ptr<IDamageData> damageData, Callback callback) {
  co_await engine::WaitForEndOfFrame();
  // The request's own list: another request of the same frame fills another one.
  std::vector<IProjectile*> projectiles;
  Create(ProjectileSpawnType::Front, Count(StatType::ExtraProjectilesFront, 1), projectiles);
  const std::pair<StatType, ProjectileSpawnType> extras[] = {
      {StatType::ExtraProjectilesBack, ProjectileSpawnType::Back},
      {StatType::ExtraProjectilesSide, ProjectileSpawnType::Side},
      {StatType::ExtraProjectilesDiagonal, ProjectileSpawnType::Diagonal},
  };
  for (const auto& [stat, type] : extras)
    if (statsProvider != nullptr && statsProvider->HasStat(stat)) Create(type, Count(stat, 0), projectiles);
  for (IProjectile* projectile : projectiles) SetupProjectileAttributes(*projectile, damageData);
  if (callback) callback(projectiles);
}

void ProjectilesFactory::Create(ProjectileSpawnType spawnType, int count, std::vector<IProjectile*>& projectiles) {
  if (count <= 0) return;
  if (projectilePrefab == nullptr) {
    engine::Debug::LogError("Something wrong: the projectiles factory has no projectile model.");
    return;
  }
  if (!spawnHelper) {
    engine::Debug::LogError("Something wrong: the projectiles factory has no spawn helper.");
    return;
  }
  const ProjectilesSpawnHelper::SpawnPoints& points = spawnHelper->GetSpawnPoints(spawnType, count);
  if (static_cast<int>(points.size()) < count) {
    engine::Debug::LogError(fmt::format("Something wrong: the spawn data of <{0}> has {1} points for {2} projectiles of "
                                        "the spawn type {3}; {1} are used.",
                                        spawnHelper->gameObject()->name, points.size(), count,
                                        static_cast<int>(spawnType)),
                            spawnHelper.Get());
  }
  const int n = std::min(count, static_cast<int>(points.size()));
  for (int i = 0; i < n; ++i) {
    engine::Transform* point = points[static_cast<size_t>(i)].Get();
    if (point == nullptr) {
      engine::Debug::LogError("Something wrong: a spawn point of <" + spawnHelper->gameObject()->name + "> is missing.",
                              spawnHelper.Get());
      continue;
    }
    Projectile* projectile = pool::ObjectPool::Spawn(projectilePrefab, point->position(), point->rotation());
    if (projectile == nullptr) continue;
    projectile->transform()->SetParent(nullptr, true);
    projectile->SetSpawnType(spawnType);
    projectiles.push_back(projectile);
  }
}

void ProjectilesFactory::SetupProjectileAttributes(IProjectile& projectile, const std::shared_ptr<IDamageData>& damageData) {
  setupVisitor.SetDamageData(damageData);
  std::vector<std::unique_ptr<ProjectileAttribute>> copies;
  copies.reserve(projectilePrefab != nullptr ? projectilePrefab->Attributes().size() : 0);
  if (projectilePrefab != nullptr) {
    for (ProjectileAttribute* model : projectilePrefab->Attributes()) {
      if (model == nullptr) continue;
      std::unique_ptr<ProjectileAttribute> copy = Extensions::Copy(*model);
      if (!copy) {
        engine::Debug::LogError("Something wrong: the projectile attribute <" + model->name + "> cannot be copied.");
        continue;
      }
      copies.push_back(std::move(copy));
    }
  }
  for (auto& copy : copies) {
    copy->Initialize(&projectile);
    copy->AcceptVisitor(setupVisitor);
  }
  projectile.SetAttributes(std::move(copies));
}

}  // namespace Core::Weapons::Projectiles
