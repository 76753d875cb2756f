#pragma once
// An inert weapon: it keeps its data, never attacks and is never ready.
#include <string_view>

#include "combat/weapons/Weapon.h"

namespace Core::Weapons {

class MeleeWeapon : public Weapon {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.MeleeWeapon";
  void Initialize(WeaponData* weaponData, Core::Stats::IStatsProvider*) override { data = weaponData; }
  void Attack(const IInteractionData&, const std::shared_ptr<IDamageData>&) override {}
  bool CanAttack() override { return false; }

  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::Weapons
