#pragma once
// Punches shakeTarget with punchPreset on every attack of the player's weapon, across weapon
// changes. On creation it takes the weapon holder of the living player of the player factory
// service; when there is none yet (or no factory service), it waits for the factory's next
// OnPlayerCreated, then stops waiting and takes that player's holder. From the holder it follows
// the weapon held now and every weapon added; a removed weapon is no longer heard. A new punch
// first snaps the previous one to its end, so the target's pose never drifts. Destroyed, it lets
// go of everything it listens to (also a wait for a player that never came).
#include <string_view>

#include "combat/weapons/IWeaponProvider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/PunchPreset.h"

namespace Core::Characters {
class PlayerActor;
}

class OnPlayerAttackShake : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "OnPlayerAttackShake";

  engine::Ref<engine::Transform> shakeTarget;
  Features::SimpleAnimation::PunchPreset punchPreset;

  OnPlayerAttackShake() = default;

  void Awake() override;
  void OnDestroy() override;

  /// The holder taken from the player (null before one was taken).
  Core::Weapons::IWeaponProvider* WeaponProvider() const { return weaponProvider; }

  template <class V>
  void Fields(V& v) {
    v("shakeTarget", shakeTarget);
    v("punchPreset", punchPreset);
  }

 private:
  void TakePlayer(Core::Characters::PlayerActor& player);
  void Listen(Core::Weapons::Weapon* weapon);
  void Shake();

  Core::Weapons::IWeaponProvider* weaponProvider = nullptr;
  engine::Subscription created, added, removed, attack;
  tween::Tween shakeTween;
};
