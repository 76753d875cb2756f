/*
 * Chains subscriptions from the player to its weapon holder, then to the held weapon, whose
 * attacks start the punch. Awake enters the chain at once or through the factory's creation event,
 * and both ways end in TakePlayer. The handlers capture this, so OnDestroy releases every link.
 */
#include "combat/player/OnPlayerAttackShake.h"

#include "combat/player/PlayerActor.h"
#include "combat/player/PlayerFactory.h"
#include "combat/weapons/Weapon.h"
#include "core/services/Service.h"

using Core::Characters::PlayerActor;
using Core::Characters::PlayerFactory;

void OnPlayerAttackShake::Awake() {
  PlayerActor* player = nullptr;
  if (Infrastructure::Services::Service::Has<PlayerFactory>())
    player = Infrastructure::Services::Service::Get<PlayerFactory>().Player();
  if (player != nullptr) {
    TakePlayer(*player);
    return;
  }
  // The wait ends at the first player made: later players of the factory are not followed.
  created = PlayerFactory::OnPlayerCreated.Subscribe([this](PlayerActor& made) {
    created.Reset();
    TakePlayer(made);
  });
}

void OnPlayerAttackShake::TakePlayer(PlayerActor& player) {
  weaponProvider = player.WeaponProvider();
  if (weaponProvider == nullptr) return;
  added = weaponProvider->OnWeaponAdded().Subscribe([this](Core::Weapons::Weapon& w) { Listen(&w); });
  // This drops whichever weapon is being heard, so in a swap the removal has to be announced
  // before the addition, or the new weapon would go unheard.
  removed = weaponProvider->OnWeaponRemoved().Subscribe([this](Core::Weapons::Weapon&) { attack.Reset(); });
  // A weapon added before the subscription above was announced too early to be heard, so it is
  // picked up here.
  if (Core::Weapons::Weapon* w = weaponProvider->GetWeapon()) Listen(w);
}

void OnPlayerAttackShake::Listen(Core::Weapons::Weapon* weapon) {
  attack = weapon->OnAttack.Subscribe([this](Core::Weapons::Weapon&) { Shake(); });
}

void OnPlayerAttackShake::Shake() {
  shakeTween.Kill(true);
  if (engine::Transform* t = shakeTarget.Get()) shakeTween = punchPreset.CreateTween(t, nullptr);
}

void OnPlayerAttackShake::OnDestroy() {
  // Subscriptions release themselves whether or not their events still exist.
  created.Reset();
  added.Reset();
  removed.Reset();
  attack.Reset();
  shakeTween.Kill();
  weaponProvider = nullptr;
}
