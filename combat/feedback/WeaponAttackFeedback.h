#pragma once
// What the feedback components on a weapon model share: the weapon on their own object, listened
// to from creation to destruction; React runs on each of its attacks (the release of each attack
// clip).
#include "combat/weapons/Weapon.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

class WeaponAttackFeedback : public engine::Behaviour {
 public:
  engine::Ref<Core::Weapons::Weapon> weapon;

  void Awake() override {
    if (!weapon.Get()) weapon = gameObject()->GetComponent<Core::Weapons::Weapon>();
    if (auto* w = weapon.Get()) attack = w->OnAttack.Subscribe([this](Core::Weapons::Weapon&) { React(); });
  }
  void OnDestroy() override { attack.Reset(); }

 protected:
  WeaponAttackFeedback() = default;
  virtual void React() = 0;

 private:
  engine::Subscription attack;
};
