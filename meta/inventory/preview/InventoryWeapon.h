#pragma once
// The weapon model the inventory preview puts in the character's hand (the catalogue entry's
// inventoryWeaponPrefab): its local placement under the hand (position, Euler angles in degrees,
// scale) and the character's idle pose while holding it.
#include <string_view>

#include "combat/animations/AnimationData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace Core::InventorySystem::Inventory {

class InventoryWeapon : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryWeapon";

  engine::Vector3 spawnPosition = engine::Vector3::zero;
  engine::Vector3 spawnRotation = engine::Vector3::zero;
  engine::Vector3 spawnScale = engine::Vector3::one;
  Core::Animations::AnimationData idleAnimationData;

  template <class V>
  void Fields(V& v) {
    v("spawnPosition", spawnPosition);
    v("spawnRotation", spawnRotation);
    v("spawnScale", spawnScale);
    v("idleAnimationData", idleAnimationData);
  }
};

}  // namespace Core::InventorySystem::Inventory
