#pragma once
// The spotlight's target: the equip button of the item panel, read from the live screen when the spotlight is shown (null when
// that screen or element does not exist).
#include <string_view>

#include "screens/tutorial/unmask/UnmaskTargetProvider.h"

class InventoryItemEquipTargetProvider : public UnmaskTargetProvider {
 public:
  static constexpr std::string_view TypeName = "InventoryItemEquipTargetProvider";
  engine::Transform* GetTarget() override;
  template <class V>
  void Fields(V&) {}
};
