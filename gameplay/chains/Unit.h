#pragma once
// A unit of a chain, as its state machine, the chain code and the combat code see it: the owner
// of a data-driven state machine (ticked every frame once Initialize has run, never before), of a
// Damageable that receives the hits the chain routes to it, of a Health and of a stats record.
//
// IsDead and IsDisabled are set only by the chain code (built and waiting, set aside during a
// revive, removed after its death, its chain dead); the unit's conditions read them.
#include <memory>
#include <string_view>

#include "combat/interactions/Damageable.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/IDamageData.h"
#include "combat/interactions/IHealthOwner.h"
#include "combat/interactions/IMeshOwner.h"
#include "combat/interactions/MeshHolder.h"
#include "combat/feedback/ICameraShakeOwner.h"
#include "combat/feedback/ImpulseCameraShake.h"
#include "combat/stats/IStatsOwner.h"
#include "gameplay/chains/IUnit.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::States {
class UnitStateMachine;
}

class Unit : public engine::Behaviour,
             public IUnit,
             public Core::Characters::Meshes::IMeshOwner,
             public Core::Stats::IStatsOwner,
             public Core::Characters::Interactions::Damageable::IHealthOwner,
             public Core::Characters::Interactions::Combat::Shake::ICameraShakeOwner {
 public:
  static constexpr std::string_view TypeName = "Unit";
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;

  engine::Event<Unit&> OnDeath;
  engine::Event<Unit&, IDamageData&> OnHit;

  engine::Ref<Core::Characters::States::UnitStateMachine> stateMachine;
  engine::Ref<Core::Characters::Meshes::MeshHolder> meshHolder;
  engine::Ref<Core::Interactions::Damageable::Damageable> damageable;
  engine::Ref<Core::Characters::Interactions::Damageable::Health> health;
  engine::Ref<Core::Characters::Interactions::Combat::Shake::ImpulseCameraShake> impulseCameraShake;

  Unit() = default;

  bool IsDead() const { return isDead; }
  bool IsDisabled() const { return isDisabled; }
  bool IsInitialized() const { return isInitialized; }

  engine::Transform* Owner() override { return transform(); }
  Core::Characters::Meshes::IMeshProvider* MeshProvider() override { return meshHolder.Get(); }
  Core::Interactions::Damageable::Damageable* Damageable() { return damageable.Get(); }
  Core::Characters::Interactions::Damageable::IHealthProvider* HealthProvider() override { return health.Get(); }
  Core::Stats::IStatsProvider* StatsProvider() override { return stats.get(); }
  /// The unit's camera-shake source; null when its template has none.
  Core::Characters::Interactions::Combat::Shake::ICameraShakeProvider* CameraShakeProvider() override {
    return impulseCameraShake.Get();
  }
  void SetStats(std::shared_ptr<Core::Stats::IStatsProvider> provider) { stats = std::move(provider); }

  /// Builds the machine's states and enters its start state; from then on the machine is ticked.
  virtual void Initialize();
  virtual void SetDead(bool value) { isDead = value; }
  virtual void SetDisabled(bool value) { isDisabled = value; }
  /// Raises OnDeath(this).
  virtual void InvokeOnDeath();
  /// Raises OnHit(this, data).
  void InvokeOnHit(IDamageData& damageData);

  void Update() override;
  void LateUpdate() override;

  template <class V>
  void Fields(V& v) {
    v("stateMachine", stateMachine);
    v("meshHolder", meshHolder);
    v("damageable", damageable);
    v("health", health);
    v("impulseCameraShake", impulseCameraShake);
  }

 private:
  std::shared_ptr<Core::Stats::IStatsProvider> stats;
  bool isInitialized = false;
  bool isDead = false;
  bool isDisabled = false;
};
