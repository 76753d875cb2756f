/*
 * Maps each named stat type to its text through one switch, with a numeric fallback after it for
 * values that have no name.
 */
#include "combat/stats/StatTypeName.h"

namespace Core::Stats {

std::string ToString(StatType type) {
  // There is no default label, so compilers that check switches over enums can point out a type
  // added to StatType but not here. Such a type would still be written, as its number.
  switch (type) {
    case StatType::None: return "None";
    case StatType::Health: return "Health";
    case StatType::Armor: return "Armor";
    case StatType::CriticalChance: return "CriticalChance";
    case StatType::CriticalDamage: return "CriticalDamage";
    case StatType::MaxAmmo: return "MaxAmmo";
    case StatType::ReloadTime: return "ReloadTime";
    case StatType::AttacksPerSecond: return "AttacksPerSecond";
    case StatType::AttackRange: return "AttackRange";
    case StatType::AttackDamage: return "AttackDamage";
    case StatType::ProjectileSpeed: return "ProjectileSpeed";
    case StatType::ProjectilePiercing: return "ProjectilePiercing";
    case StatType::ProjectileBounce: return "ProjectileBounce";
    case StatType::ExtraProjectilesFront: return "ExtraProjectilesFront";
    case StatType::ExtraProjectilesSide: return "ExtraProjectilesSide";
    case StatType::ExtraProjectilesBack: return "ExtraProjectilesBack";
    case StatType::ExtraProjectilesDiagonal: return "ExtraProjectilesDiagonal";
    case StatType::FireAttackEffect: return "FireAttackEffect";
    case StatType::FrostAttackEffect: return "FrostAttackEffect";
    case StatType::PoisonAttackEffect: return "PoisonAttackEffect";
  }
  // An enum read from data can hold any int, so this line is reachable: 3 has no name and gives
  // "3".
  return std::to_string(static_cast<int>(type));
}

}  // namespace Core::Stats
