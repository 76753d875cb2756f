/*
 * This is passive content that other classes read: WeaponHolder takes the model, slot and pose
 * from it, and RangeWeapon the projectile and reload time. One visitor template lists every field
 * by name.
 */
#pragma once
// One weapon as content defines it: its stats, the hand that holds it, its model and projectile,
// its pose in the hand (position, Euler angles in degrees, scale) and the actor animations played
// with it.
#include <string>
#include <string_view>

#include "combat/animations/AnimationData.h"
#include "combat/stats/StatsConfig.h"
#include "combat/weapons/WeaponSlotType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Sprite.h"

namespace Core::Weapons::Projectiles {
// Declared only, since the class needs just a pointer; the full type is included below it.
class Projectile;
}

namespace Core::Weapons {

class Weapon;

class WeaponData : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.WeaponData";

  std::string id;
  engine::Sprite icon;
  // RangeWeapon reads its reload time here; when this is null it logs an error and uses 0 seconds.
  Core::Stats::StatsConfig* stats = nullptr;
  // WeaponHolder puts the weapon in its first slot of this type.
  WeaponSlotType slotType = WeaponSlotType::RightHand;
  // Required: WeaponHolder refuses to equip data without it.
  Weapon* prefab = nullptr;
  Projectiles::Projectile* projectilePrefab = nullptr;
  // The pose is relative to the slot, not to the world.
  engine::Vector3 spawnPosition = engine::Vector3::zero;
  engine::Vector3 spawnRotation = engine::Vector3::zero;
  engine::Vector3 spawnScale = engine::Vector3::one;
  Core::Animations::AnimationData idleAnimation;
  Core::Animations::AnimationData attackAnimation;
  Core::Animations::AnimationData reloadAnimation;
  Core::Animations::AnimationData equipAnimation;
  Core::Animations::AnimationData unequipAnimation;
  Core::Animations::AnimationData deathAnimation;

  // Defined after the includes below, so that visitors meet Weapon and Projectile as complete
  // types.
  template <class V>
  void Fields(V& v);
};

}  // namespace Core::Weapons

#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"

namespace Core::Weapons {

template <class V>
void WeaponData::Fields(V& v) {
  v("id", id);
  v("icon", icon);
  v("stats", stats);
  v("slotType", slotType);
  v("prefab", prefab);
  v("projectilePrefab", projectilePrefab);
  v("spawnPosition", spawnPosition);
  v("spawnRotation", spawnRotation);
  v("spawnScale", spawnScale);
  v("idleAnimation", idleAnimation);
  v("attackAnimation", attackAnimation);
  v("reloadAnimation", reloadAnimation);
  v("equipAnimation", equipAnimation);
  v("unequipAnimation", unequipAnimation);
  v("deathAnimation", deathAnimation);
}

}  // namespace Core::Weapons
