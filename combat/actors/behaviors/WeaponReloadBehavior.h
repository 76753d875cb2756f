#pragma once
// Starts the held weapon's reload (when it is reloadable) and plays its reload animation. The
// reload belongs to the weapon: leaving the state does not stop it. The state may always be left.
#include <string_view>

#include "combat/actors/behaviors/WeaponBehaviorBase.h"
#include "combat/weapons/IReloadableWeapon.h"

namespace Core::Characters::Behaviors {

class WeaponReloadBehavior : public WeaponBehaviorBase {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.WeaponReloadBehavior";
  void OnEnter() override {
    if (auto* weapon = dynamic_cast<Core::Weapons::IReloadableWeapon*>(CurrentWeapon())) weapon->Reload();
    PlayFromWeapon(&Core::Weapons::WeaponData::reloadAnimation);
  }
  void OnExit() override {}
  bool CanExit() override { return true; }
  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::Characters::Behaviors
