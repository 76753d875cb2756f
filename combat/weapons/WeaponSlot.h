#pragma once
// A hand of an actor's model that can hold a weapon of its type.
#include <string_view>

#include "combat/weapons/WeaponSlotType.h"
#include "platform/engine/Component.h"

namespace Core::Weapons {

class WeaponSlot : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.WeaponSlot";
  WeaponSlotType type = WeaponSlotType::None;

  template <class V>
  void Fields(V& v) {
    v("type", type);
  }
};

}  // namespace Core::Weapons
