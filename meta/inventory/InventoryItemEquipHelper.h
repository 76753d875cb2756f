#pragma once
// On an item's model: the pose of the model when it is worn, its animation and its local
// placement (position, rotation in degrees, scale). Authored data only; the game reads none of it.
#include <string_view>

#include "combat/animations/AnimationData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace Core::InventorySystem::Inventory {

class InventoryItemEquipHelper : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryItemEquipHelper";

  Core::Animations::AnimationData equipAnimationData;
  engine::Vector3 equipPosition{0, 0, 0};
  engine::Vector3 equipRotation{0, 0, 0};
  engine::Vector3 equipScale{1, 1, 1};

  template <class V>
  void Fields(V& v) {
    v("equipAnimationData", equipAnimationData);
    v("equipPosition", equipPosition);
    v("equipRotation", equipRotation);
    v("equipScale", equipScale);
  }
};

}  // namespace Core::InventorySystem::Inventory
