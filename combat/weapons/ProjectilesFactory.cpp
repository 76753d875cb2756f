/*
 * Queued shots become pooled projectiles here, once per frame and after the frame's other work.
 * The public Create only stores a request and keeps a routine running; Serve drains the store, and
 * Volley takes each group's projectiles, sets them all up and then reports them. Callbacks run
 * inside that loop and may queue more shots or destroy the factory, so the requests being served
 * live in the routine's frame and a shared flag tells it whether the factory's members may still
 * be touched.
 */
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
  // The routine refers to this factory: it ends with it, and the waiting requests with it.
  *alive = false;
  Core::Infrastructure::CoroutineRunner::StopRoutine(server);
}

// Nothing is spawned here, so the caller gets its projectiles only through the callback. One
// routine loops over all later frames, and a new one is started only when none is running.
void ProjectilesFactory::Create(std::shared_ptr<IDamageData> damageData, Callback callback) {
  pending.push_back({std::move(damageData), std::move(callback)});
  if (!engine::IsRunning(server)) server = Core::Infrastructure::CoroutineRunner::StartRoutine(Serve(alive));
}

// A missing provider or stat counts as 0, which leaves just `extra`. The sum is made in 64 bits,
// so 2147483647 plus 1 is clamped to 2147483647 instead of overflowing to a negative count.
int ProjectilesFactory::Count(StatType type, int extra) const {
  Core::Stats::Stat* stat = statsProvider != nullptr ? statsProvider->GetStat(type) : nullptr;
  const std::int64_t value = stat != nullptr ? engine::Mathf::ToInt(stat->Value()) : 0;
  return static_cast<int>(std::clamp<std::int64_t>(value + extra, INT32_MIN, INT32_MAX));
}

// `alive` is a parameter so that the routine's frame owns a share of the flag: it can still be
// read after the factory and its own share are gone.
engine::Routine ProjectilesFactory::Serve(std::shared_ptr<bool> alive) {
  std::vector<Request> serving;
  std::vector<IProjectile*> list;
  while (true) {
    co_await engine::WaitForEndOfFrame();
    // The factory may have been destroyed during the wait, so this check must come before
    // `pending`, which is a member.
    if (!*alive) co_return;
    // The frame's requests, in order; requests made by their callbacks go to the next frame.
    serving.swap(pending);
    for (size_t i = 0; i < serving.size(); ++i) {
      Volley(serving[i], list);
      if (!*alive) co_return;  // a callback destroyed the factory: touch nothing of it
    }
    // Must be emptied before the next swap, which would otherwise put served requests back into
    // `pending`. Clearing keeps the capacity, and the two vectors trade places each frame.
    serving.clear();
  }
}

void ProjectilesFactory::Volley(Request& request, std::vector<IProjectile*>& list) {
  // The list is shared by all requests of the routine, so a callback that wants the projectiles
  // later must copy them out.
  list.clear();
  // A stat of 2.7 gives 2 + 1 = 3 front projectiles; a stat of -1 gives 0, and Create then adds
  // nothing.
  Create(ProjectileSpawnType::Front, Count(StatType::ExtraProjectilesFront, 1), list);
  static constexpr std::pair<StatType, ProjectileSpawnType> extras[] = {
      {StatType::ExtraProjectilesBack, ProjectileSpawnType::Back},
      {StatType::ExtraProjectilesSide, ProjectileSpawnType::Side},
      {StatType::ExtraProjectilesDiagonal, ProjectileSpawnType::Diagonal},
  };
  for (const auto& [stat, type] : extras)
    if (statsProvider != nullptr && statsProvider->HasStat(stat)) Create(type, Count(stat, 0), list);
  // Set-up waits until every group is in the list and comes before the callback, because the
  // callback spawns the projectiles and their attributes must be initialised by then.
  for (IProjectile* projectile : list) SetupProjectileAttributes(*projectile, request.damageData);
  // This stays the last step: the callback may destroy the factory, and no member is touched after
  // it.
  if (request.callback) request.callback(list);
}

void ProjectilesFactory::Create(ProjectileSpawnType spawnType, int count, std::vector<IProjectile*>& projectiles) {
  // An empty group is normal, so it leaves before the checks below can log an error.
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
  // Bounded both ways: 5 projectiles with 3 points make 3, and 2 projectiles with 3 points use the
  // first 2.
  const int n = std::min(count, static_cast<int>(points.size()));
  for (int i = 0; i < n; ++i) {
    engine::Transform* point = points[static_cast<size_t>(i)].Get();
    if (point == nullptr) {
      engine::Debug::LogError("Something wrong: a spawn point of <" + spawnHelper->gameObject()->name + "> is missing.",
                              spawnHelper.Get());
      // A missing point costs its own projectile only, so the list can end up shorter than
      // `count`.
      continue;
    }
    // The object, then its projectile: the pool's typed form builds a list to find the copy.
    engine::GameObject* instance =
        pool::ObjectPool::Spawn(projectilePrefab->gameObject(), point->position(), point->rotation());
    Projectile* projectile = instance != nullptr ? instance->GetComponent<Projectile>() : nullptr;
    if (projectile == nullptr) continue;
    projectile->transform()->SetParent(nullptr, true);
    projectile->SetSpawnType(spawnType);
    projectiles.push_back(projectile);
  }
}

void ProjectilesFactory::SetupProjectileAttributes(IProjectile& projectile, const std::shared_ptr<IDamageData>& damageData) {
  static const std::vector<ProjectileAttribute*> none;
  // The visitor is one object shared by all projectiles and keeps the record between calls, so it
  // is given this shot's record before any attribute is visited.
  setupVisitor.SetDamageData(damageData);
  for (ProjectileAttribute* copy : projectile.UseCopiesOf(projectilePrefab != nullptr ? projectilePrefab->attributes : none)) {
    // Each copy learns its projectile before the visitor reaches it, so set-up works on an
    // attribute that already has its owner.
    copy->Initialize(&projectile);
    copy->AcceptVisitor(setupVisitor);
  }
}

}  // namespace Core::Weapons::Projectiles
