#pragma once
// Done once the weapon held at entry (when it is reloadable) is out of ammunition: at once when
// it already is, else when it runs out.
#include <string_view>

#include "combat/actors/conditions/WeaponConditionBase.h"
#include "combat/weapons/IReloadableWeapon.h"

namespace Core::Characters::Conditions {

class WeaponNoAmmoCondition : public WeaponConditionBase {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.WeaponNoAmmoCondition";
  void OnEnter() override {
    isNoAmmo = false;
    auto* weapon = dynamic_cast<Core::Weapons::IReloadableWeapon*>(CurrentWeapon());
    if (!weapon) return;
    if (weapon->AmmoCount() == 0) {
      isNoAmmo = true;
      return;
    }
    outOfAmmo = weapon->OnOutOfAmmo().Subscribe([this](Core::Weapons::IReloadableWeapon&) {
      outOfAmmo.Reset();
      isNoAmmo = true;
    });
  }
  void OnExit() override { outOfAmmo.Reset(); }
  bool IsDone() override { return isNoAmmo; }
  template <class V>
  void Fields(V&) {}

 private:
  bool isNoAmmo = false;
  engine::Subscription outOfAmmo;
};

}  // namespace Core::Characters::Conditions
