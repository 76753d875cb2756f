#pragma once
// Which group of muzzle points a projectile came from. The numbers are part of editor data.

enum class ProjectileSpawnType : int {
  None = 0,
  Front = 1,
  Back = 2,
  Side = 3,
  Diagonal = 4,
};
