#pragma once
// Plays the held weapon's death animation; the state may be left at any time.
#include <string_view>

#include "combat/actors/behaviors/WeaponBehaviorBase.h"

namespace Core::Characters::Behaviors {

class ArmedDeathAnimationBehavior : public WeaponBehaviorBase {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.ArmedDeathAnimationBehavior";
  void OnEnter() override { PlayFromWeapon(&Core::Weapons::WeaponData::deathAnimation); }
  void OnExit() override {}
  bool CanExit() override { return true; }
  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::Characters::Behaviors
