#pragma once
// Done once the weapon held at entry (when it is reloadable) has finished a reload since then.
#include <string_view>

#include "combat/actors/conditions/WeaponConditionBase.h"
#include "combat/weapons/IReloadableWeapon.h"

namespace Core::Characters::Conditions {

class WaitWeaponReloadCondition : public WeaponConditionBase {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.WaitWeaponReloadCondition";
  void OnEnter() override {
    isWeaponReloaded = false;
    auto* weapon = dynamic_cast<Core::Weapons::IReloadableWeapon*>(CurrentWeapon());
    if (!weapon) return;
    reloaded = weapon->OnReloadEnd().Subscribe([this](Core::Weapons::IReloadableWeapon&) {
      reloaded.Reset();
      isWeaponReloaded = true;
    });
  }
  void OnExit() override { reloaded.Reset(); }
  bool IsDone() override { return isWeaponReloaded; }
  template <class V>
  void Fields(V&) {}

 private:
  bool isWeaponReloaded = false;
  engine::Subscription reloaded;
};

}  // namespace Core::Characters::Conditions
