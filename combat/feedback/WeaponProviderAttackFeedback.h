#pragma once
// What the feedback components on an actor share: the weapon holder on their own object; they
// follow the held weapon's attacks across weapon changes (a removed weapon is no longer heard, an
// added one is) and stop listening when destroyed.
#include "combat/weapons/IWeaponProvider.h"
#include "combat/weapons/Weapon.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

class WeaponProviderAttackFeedback : public engine::Behaviour {
 public:
  void Awake() override {
    weaponProvider = gameObject()->GetComponent<Core::Weapons::IWeaponProvider>();
    if (!weaponProvider) return;
    added = weaponProvider->OnWeaponAdded().Subscribe([this](Core::Weapons::Weapon& w) { Listen(&w); });
    removed = weaponProvider->OnWeaponRemoved().Subscribe([this](Core::Weapons::Weapon&) { attack.Reset(); });
    if (auto* w = weaponProvider->GetWeapon()) Listen(w);
  }
  void OnDestroy() override {
    added.Reset();
    removed.Reset();
    attack.Reset();
  }

 protected:
  WeaponProviderAttackFeedback() = default;
  virtual void React() = 0;

 private:
  void Listen(Core::Weapons::Weapon* w) {
    attack = w->OnAttack.Subscribe([this](Core::Weapons::Weapon&) { React(); });
  }
  Core::Weapons::IWeaponProvider* weaponProvider = nullptr;  // a component of this object
  engine::Subscription added, removed, attack;
};
