#pragma once
// The player's attack: one attack per entry of its state, fired straight along the facing.
//   Entry: the attack's damage is generated from the owner's stats (critical roll included), the
//     held weapon's attack animation is played, and the state cannot be left.
//   The clip's start event: the weapon's OnAttackStart.
//   Its release event: the weapon's Attack (its fire-rate clock restarts here), then OnAttack.
//   Its end event: the weapon's OnAttackEnd; the state may be left.
// The clip events are listened to only while the state is current, and only the weapon held at
// that moment is told; without a weapon or an events reader the state may be left at once.
#include <memory>
#include <string_view>

#include "combat/actors/IActor.h"
#include "combat/animations/IAnimationProvider.h"
#include "combat/animations/ICombatAnimationEventsReader.h"
#include "combat/interactions/DamageData.h"
#include "combat/interactions/InteractionData.h"
#include "combat/stats/IStatsProvider.h"
#include "combat/weapons/IWeaponProvider.h"
#include "core/states/StateMachine.h"
#include "platform/engine/Event.h"

namespace Core::Characters::Behaviors {

class RangeNonTargetAutoAttackBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.RangeNonTargetAutoAttackBehavior";

  RangeNonTargetAutoAttackBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override;
  void OnEnter() override;
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override;
  bool CanExit() override { return canExit; }

  /// The record of the attack in progress (null before the first entry).
  const std::shared_ptr<Core::Characters::Interactions::Damageable::DamageData>& CurrentDamageData() const { return damageData; }

  template <class V>
  void Fields(V&) {}

 private:
  void Listen();
  void OnAttackStarted();
  void OnAttackReleased();
  void OnAttackEnded();
  Core::Weapons::Weapon* Weapon() const;

  bool canExit = true;
  IActor* actor = nullptr;
  std::shared_ptr<Core::Characters::Interactions::Damageable::DamageData> damageData;
  Core::Weapons::IWeaponProvider* weaponProvider = nullptr;
  Core::Animations::IAnimationProvider* animationProvider = nullptr;
  Core::Animations::ICombatAnimationEventsReader* eventsReader = nullptr;
  Core::Stats::IStatsProvider* statsProvider = nullptr;
  Core::Characters::Interactions::InteractionData interactionData;
  engine::Subscription started, released, ended;
  /// The reader the three subscriptions are on, and whether the state is entered now.
  Core::Animations::ICombatAnimationEventsReader* subscribedReader = nullptr;
  bool entered = false;
};

}  // namespace Core::Characters::Behaviors
