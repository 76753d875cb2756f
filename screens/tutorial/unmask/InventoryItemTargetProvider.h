#pragma once
// The spotlight's target: the first item card in the inventory screen's grid, read from the live screen when the spotlight is shown (null when
// that screen or element does not exist).
#include <string_view>

#include "screens/tutorial/unmask/UnmaskTargetProvider.h"

class InventoryItemTargetProvider : public UnmaskTargetProvider {
 public:
  static constexpr std::string_view TypeName = "InventoryItemTargetProvider";
  engine::Transform* GetTarget() override;
  template <class V>
  void Fields(V&) {}
};
