#pragma once
// Spawns enemies while its object is active: one at once, then one every `cooldown` seconds of
// scaled game time. Each spawn picks a setup (a spawn point and a way point) at random, never one
// of the last four picked while others remain, makes the enemy as a child of the spawn point at
// its origin and tells it to follow the way point. At most `maxAlive` of its enemies live at once
// (a spawn that would pass the cap waits for the next cooldown); 0 means no cap.
#include <string_view>
#include <vector>

#include "combat/enemies/EnemyActor.h"
#include "combat/enemies/EnemySpawnPoint.h"
#include "combat/enemies/WayPoint.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"

namespace Core::Characters {

class EnemyFactory : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.EnemyFactory";
  static constexpr int kNonRepeatCount = 3;

  struct SpawnSetup {
    engine::Ref<EnemySpawnPoint> spawnPoint;
    engine::Ref<WayPoint> wayPoint;
    friend bool operator==(const SpawnSetup& a, const SpawnSetup& b) {
      return a.spawnPoint.Get() == b.spawnPoint.Get() && a.wayPoint.Get() == b.wayPoint.Get();
    }
    template <class V>
    void Fields(V& v) {
      v("spawnPoint", spawnPoint);
      v("wayPoint", wayPoint);
    }
  };

  EnemyActor* enemyPrefab = nullptr;
  std::vector<SpawnSetup> setups;
  float cooldown = 3.0f;
  int maxAlive = 20;

  EnemyFactory() = default;

  void OnEnable() override;
  /// One spawn; null when there is no setup or the cap is reached.
  EnemyActor* Spawn();
  /// Its enemies alive now.
  int AliveCount();

  template <class V>
  void Fields(V& v) {
    v("enemyPrefab", enemyPrefab);
    v("setups", setups);
    v("cooldown", cooldown);
    v("maxAlive", maxAlive);
  }

 private:
  engine::Routine SpawnLoop();

  std::vector<SpawnSetup> tempSetups;
  std::vector<engine::Ref<EnemyActor>> spawned;
};

}  // namespace Core::Characters
