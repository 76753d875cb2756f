#pragma once
// The spotlight's target: the auto-equip button of the inventory screen, read from the live screen when the spotlight is shown (null when
// that screen or element does not exist).
#include <string_view>

#include "screens/tutorial/unmask/UnmaskTargetProvider.h"

class InventoryAutoEquipButtonTargetProvider : public UnmaskTargetProvider {
 public:
  static constexpr std::string_view TypeName = "InventoryAutoEquipButtonTargetProvider";
  engine::Transform* GetTarget() override;
  template <class V>
  void Fields(V&) {}
};
