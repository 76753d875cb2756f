#pragma once
// The stats every number of the game is built from. The numbers are part of content, saved and
// remote data.

namespace Core::Stats {

enum class StatType : int {
  None = 0,
  Health = 1,
  Armor = 2,
  CriticalChance = 5,
  CriticalDamage = 6,
  MaxAmmo = 15,
  ReloadTime = 20,
  AttacksPerSecond = 25,
  AttackRange = 27,
  AttackDamage = 30,
  ProjectileSpeed = 35,
  ProjectilePiercing = 40,
  ProjectileBounce = 45,
  ExtraProjectilesFront = 50,
  ExtraProjectilesSide = 51,
  ExtraProjectilesBack = 52,
  ExtraProjectilesDiagonal = 53,
  FireAttackEffect = 61,
  FrostAttackEffect = 62,
  PoisonAttackEffect = 63,
};

}  // namespace Core::Stats
