#pragma once
// An obstacle in a stage that the player's projectiles hit like a chain unit and that breaks once
// its health is gone.
//
// Life: waiting for the level (no health; hits are ignored) -> alive -> destroyed.
//  - On creation it listens to the level state and to its Damageable's hits.
//  - At the first level-state change, whatever the state, it stops listening to the level state
//    and sets its health once from the balance (HealthBalanceCalculator::
//    GetDestroyableObstacleHealth: maximum = that value, current = the value truncated) and adds
//    its health label at `healthPoint` with `healthOffset` and `healthColor`. Later changes of the
//    balance do not touch it.
//  - Each hit while alive takes off the hit's damage (critical multiplier included) plus every
//    non-critical effect value, and shows the damage numbers at `healthPoint`.
//  - When the health is then at most 0 (once): the trigger is switched off, the destroy effect
//    (when set) is played at the obstacle's position, the health label goes, a medium haptic tap,
//    and OnDestroyed(this) is raised. The object itself stays (a FracturedObstacle removes it).
//  - When the object is destroyed, every subscription ends.
#include <memory>
#include <string_view>

#include "combat/interactions/Damageable.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/IDamageData.h"
#include "combat/stats/Stat.h"
#include "core/boot/ILevelsManager.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"

namespace Core::Obstacles {

class DestroyableObstacle : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Obstacles.DestroyableObstacle";
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;

  /// (this obstacle), raised once when its health is gone.
  engine::Event<DestroyableObstacle&> OnDestroyed;

  engine::Ref<Core::Characters::Interactions::Damageable::Health> health;
  engine::Ref<Core::Interactions::Damageable::Damageable> damageable;
  /// The obstacle's own trigger collider (the projectiles' target).
  engine::Ref<engine::Collider> trigger;
  /// Anchor of the health label and the damage numbers.
  engine::Ref<engine::Transform> healthPoint;
  engine::Vector3 healthOffset;
  engine::Color healthColor = engine::Color::white;
  /// Played once at the obstacle's position when it breaks; may be empty.
  engine::ParticleSystem* destroyVfxPrefab = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// Health set from the balance (the first level-state change has come).
  bool IsInitialized() const { return initialized; }
  /// Its end has run.
  bool IsDestroyedObstacle() const { return broken; }

  template <class V>
  void Fields(V& v) {
    v("health", health);
    v("damageable", damageable);
    v("trigger", trigger);
    v("healthPoint", healthPoint);
    v("healthOffset", healthOffset);
    v("healthColor", healthColor);
    v("destroyVfxPrefab", destroyVfxPrefab);
  }

 private:
  void OnLevelStateChanged(LevelState state);
  void Damageable_OnHit(IDamageData& damageData);
  void InvokeOnDestroy();

  std::unique_ptr<Core::Stats::Stat> healthStat;
  engine::Subscription levelState;
  engine::Subscription hit;
  bool initialized = false;
  bool broken = false;
};

}  // namespace Core::Obstacles
