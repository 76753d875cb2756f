#pragma once
// The aimed attack (no actor of the game uses it: only the player's unaimed attack fires). While
// its state is current, whenever no attack is under way and the weapon can attack, it takes the
// nearest living target of the wanted kinds from the owner's vision, builds the damage aimed at
// it, turns toward it through the aim provider when there is one, and plays the weapon's attack
// animation; the clip's release event attacks, its end event ends the attack. Without a target
// it waits; without an aim provider it fires without turning. A target that dies or is destroyed
// is dropped; nothing reaches it afterwards.
#include <memory>
#include <string_view>
#include <vector>

#include "combat/actors/IActor.h"
#include "combat/actors/behaviors/IAimProvider.h"
#include "combat/animations/IAnimationProvider.h"
#include "combat/animations/ICombatAnimationEventsReader.h"
#include "combat/interactions/ActorTargetProvider.h"
#include "combat/interactions/DamageData.h"
#include "combat/interactions/InteractionData.h"
#include "combat/stats/IStatsProvider.h"
#include "combat/weapons/IWeaponProvider.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::Behaviors {

class RangeTargetAutoAttackBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.RangeTargetAutoAttackBehavior";

  std::vector<ActorType> possibleTargets;
  float aimFollowSmooth = 5.0f;
  float aimRevertSmooth = 15.0f;
  /// Set by whatever offers aiming (nothing in the game does).
  IAimProvider* aimProvider = nullptr;

  RangeTargetAutoAttackBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  bool CanExit() override { return canExit; }
  Interactions::Damageable::IDamageable* Target() const { return TargetAlive() ? target : nullptr; }

  template <class V>
  void Fields(V& v) {
    v("possibleTargets", possibleTargets);
    v("aimFollowSmooth", aimFollowSmooth);
    v("aimRevertSmooth", aimRevertSmooth);
  }

 private:
  void ValidateTarget();
  bool TargetAlive() const { return target && (!targetTracker || targetTracker->object != nullptr); }
  Core::Weapons::Weapon* Weapon() const;

  bool isAttackInProgress = false;
  bool canExit = true;
  IActor* actor = nullptr;
  Interactions::Damageable::IDamageable* target = nullptr;
  std::shared_ptr<engine::ObjectTracker> targetTracker;
  Interactions::InteractionData interactionData;
  std::shared_ptr<Interactions::Damageable::DamageData> damageData;
  Core::Weapons::IWeaponProvider* weaponProvider = nullptr;
  std::unique_ptr<Interactions::Combat::ActorTargetProvider> targetProvider;
  Core::Animations::IAnimationProvider* animationProvider = nullptr;
  Core::Animations::ICombatAnimationEventsReader* eventsReader = nullptr;
  Core::Stats::IStatsProvider* statsProvider = nullptr;
  engine::Subscription started, releasedSub, ended, targetDeath;
};

}  // namespace Core::Characters::Behaviors
