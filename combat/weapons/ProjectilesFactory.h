#pragma once
// Turns one shot's damage record into a volley, one factory per ranged weapon.
//
// Create(record, callback) queues the request for the end of the current frame, where a routine
// of the factory on the shared routine runner serves every request of the frame in order:
//   1. takes the front projectiles: ExtraProjectilesFront truncated toward zero, plus 1 (1
//      without the stat);
//   2. then, for each of ExtraProjectilesBack, ExtraProjectilesSide and ExtraProjectilesDiagonal
//      (in that order) that the shooter has, that many (truncated) of its group; a group whose
//      stat is missing is skipped;
//   3. sets up every projectile's attributes (SetupProjectileAttributes), in list order;
//   4. hands the list to the callback (the weapon then spawns each projectile); the list is the
//      request's own for the duration of the call.
// Each request has its own list, so two requests in one frame make two separate volleys, each
// reported to its own callback. A request made while the frame's requests are being served (from
// a callback) waits for the next frame's end. A factory destroyed before the end of the frame
// makes nothing. (One routine per factory rather than one per request, the requests in lists that
// keep their capacity, the callbacks' captures in place (VolleyCallback): steady firing allocates
// nothing.)
//
// Create(type, count) takes the projectiles of one group from the object pool, one at each of
// the group's spawn points for that count (ProjectilesSpawnHelper), with the point's position and
// facing, detached from any parent (they fly in world space), with their spawn type set. Spawn
// data that cannot serve the count (no data for the group, or fewer points than projectiles) is
// logged as an error, and the points there are are used.
//
// SetupProjectileAttributes gives the projectile a run-time copy of every attribute of the
// model's own list (never a pooled instance's; a pooled projectile's copies of the same kinds are
// reset to their models in place), initialised with the projectile and visited by the stat set-up
// (ProjectileAttributesSetupVisitor), which starts from the shot's record.
#include <memory>
#include <vector>

#include "combat/interactions/IDamageData.h"
#include "combat/stats/IStatsProvider.h"
#include "combat/weapons/IProjectile.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/ProjectileAttributesSetupVisitor.h"
#include "combat/weapons/ProjectileSpawnType.h"
#include "combat/weapons/ProjectilesSpawnHelper.h"
#include "combat/weapons/VolleyCallback.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Core::Weapons::Projectiles {

class ProjectilesFactory {
 public:
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;
  using Callback = VolleyCallback;

  ProjectilesFactory(Core::Stats::IStatsProvider* statsProvider, Projectile* projectilePrefab,
                     ProjectilesSpawnHelper* spawnHelper);
  ~ProjectilesFactory();
  ProjectilesFactory(const ProjectilesFactory&) = delete;
  ProjectilesFactory& operator=(const ProjectilesFactory&) = delete;

  void Create(std::shared_ptr<IDamageData> damageData, Callback callback);
  /// Appends the projectiles of one group to `projectiles`.
  void Create(ProjectileSpawnType spawnType, int count, std::vector<IProjectile*>& projectiles);
  void SetupProjectileAttributes(IProjectile& projectile, const std::shared_ptr<IDamageData>& damageData);

 private:
  struct Request {
    std::shared_ptr<IDamageData> damageData;
    Callback callback;
  };
  /// The factory's routine. Its frame holds the requests being served and their list, so that
  /// both outlive a callback that destroys the factory; it ends as soon as it sees that.
  engine::Routine Serve(std::shared_ptr<bool> alive);
  void Volley(Request& request, std::vector<IProjectile*>& list);
  /// The count of a group from its stat, truncated toward zero (clamped; not a number: 0).
  int Count(Core::Stats::StatType type, int extra) const;

  Projectile* projectilePrefab;
  Core::Stats::IStatsProvider* statsProvider;
  ProjectileAttributesSetupVisitor setupVisitor;
  engine::Ref<ProjectilesSpawnHelper> spawnHelper;
  std::vector<Request> pending;  // requests waiting for the end of the frame
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  engine::RoutineHandle server;
};

}  // namespace Core::Weapons::Projectiles
