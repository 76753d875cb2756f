#pragma once
// The player's character. The player factory makes it from its template and gives it its stats
// (SetStats); the level calls Initialize, and TryAddAdditionalStats once when the level starts.
//
// Initialize, in this order: listens to the weapon holder's OnWeaponAdded; initialises the state
// machine with itself (the states are built and the start state is entered, before any weapon
// exists); initialises the weapon holder with the stats (the weapon is equipped and announced,
// so its stats are merged in); initialises the health from the Health stat as it then stands
// (base and weapon); then ticks: ManualUpdate in Update and ManualLateUpdate in LateUpdate, in
// frames of game time. A second Initialize is refused with a warning.
//
// Stats, in the order they are assembled on the one copy the actor owns: the base stats, every
// weapon added by the holder (a copy of its stats merged under the source "weapon"; a replaced
// weapon's stats stay), the equipped items' modifiers, then the talents' modifiers (both at
// TryAddAdditionalStats), then whatever the in-level upgrades add. Stats are read afresh on
// every use; the health's maximum is taken only at Initialize.
//
// Hits: HandleDamage removes the damage truncated toward zero from the health, then raises OnHit.
// The player never dies as an actor: it raises neither OnDeath nor OnDetectionAvailable and
// IsDead stays false, whatever its health.
//
// References left empty in content (health, weaponHolder, stateMachine, animationPlayer) are
// filled on creation from the object and its children.
#include <memory>
#include <optional>
#include <string_view>

#include "combat/actors/ActorStateMachine.h"
#include "combat/actors/IActor.h"
#include "combat/actors/IInteractionTarget.h"
#include "combat/animations/AnimationPlayer.h"
#include "combat/animations/IAnimationEventsOwner.h"
#include "combat/animations/IAnimatorOwner.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/IDamageable.h"
#include "combat/interactions/IHealthOwner.h"
#include "combat/player/ActorInventoryItemsProvider.h"
#include "combat/player/ActorTalentsProvider.h"
#include "combat/stats/IStatsOwner.h"
#include "combat/stats/StatsConfig.h"
#include "combat/weapons/IWeaponOwner.h"
#include "combat/weapons/WeaponHolder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"

namespace Core::Characters {

class PlayerActor : public engine::Behaviour,
                    public IActor,
                    public Interactions::Damageable::IDamageable,
                    public Core::Animations::IAnimatorOwner,
                    public Core::Weapons::IWeaponOwner,
                    public Interactions::Damageable::IHealthOwner,
                    public Core::Stats::IStatsOwner,
                    public Core::Animations::IAnimationEventsOwner,
                    public IInteractionTarget {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.PlayerActor";
  using IDamageData = Interactions::Damageable::IDamageData;

  engine::Ref<Interactions::Damageable::Health> health;
  engine::Ref<Core::Weapons::WeaponHolder> weaponHolder;
  engine::Ref<ActorStateMachine> stateMachine;
  engine::Ref<Core::Animations::AnimationPlayer> animationPlayer;

  PlayerActor() = default;

  /// Makes `statsProvider` the actor's stats (the factory hands over its copy of the base stats).
  void SetStats(std::unique_ptr<Core::Stats::StatsConfig> statsProvider);
  void Initialize();
  /// The equipped items' modifiers, then the talents'; called once per level start.
  void TryAddAdditionalStats();
  bool IsInitialized() const { return isInitialized; }

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // The interfaces, in their slot order.
  engine::Transform* Owner() override { return transform(); }
  ActorType Type() const override { return ActorType::Player; }
  engine::Event<IDamageable&>& OnDeath() override { return onDeath; }
  engine::Event<IDamageable&, IDamageData&>& OnHit() override { return onHit; }
  bool IsDead() const override { return isDead; }
  void HandleDamage(IDamageData& damageData) override;
  DetectionEvent& OnDetectionAvailable() override { return onDetectionAvailable; }
  Core::Animations::IAnimatorStateReader* AnimatorStateReader() override { return animationPlayer.Get(); }
  Core::Animations::IAnimationProvider* AnimationProvider() override { return animationPlayer.Get(); }
  Core::Weapons::IWeaponProvider* WeaponProvider() override { return weaponHolder.Get(); }
  Interactions::Damageable::IHealthProvider* HealthProvider() override { return health.Get(); }
  Core::Stats::IStatsProvider* StatsProvider() override { return stats.get(); }
  engine::Transform* GetInteractionPoint() override { return transform(); }

  template <class V>
  void Fields(V& v) {
    v("health", health);
    v("weaponHolder", weaponHolder);
    v("stateMachine", stateMachine);
    v("animationPlayer", animationPlayer);
  }

 protected:
  /// The first matching reader among the components of the animation player's object.
  Core::Animations::IAnimationEventsReader* FindAnimationEventsReader(
      bool (*matches)(Core::Animations::IAnimationEventsReader*)) override;

 private:
  void OnWeaponAdded(Core::Weapons::Weapon& weapon);

  engine::Event<IDamageable&> onDeath;
  engine::Event<IDamageable&, IDamageData&> onHit;
  DetectionEvent onDetectionAvailable;
  std::unique_ptr<Core::Stats::StatsConfig> stats;
  std::optional<ActorInventoryItemsProvider> inventoryItemsProvider;
  std::optional<ActorTalentsProvider> actorTalentsProvider;
  engine::Subscription weaponAdded;
  bool isInitialized = false;
  bool isDead = false;
};

}  // namespace Core::Characters
