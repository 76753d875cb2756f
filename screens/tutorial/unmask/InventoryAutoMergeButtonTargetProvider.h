#pragma once
// The spotlight's target: the auto-merge button of the inventory screen, read from the live screen when the spotlight is shown (null when
// that screen or element does not exist).
#include <string_view>

#include "screens/tutorial/unmask/UnmaskTargetProvider.h"

class InventoryAutoMergeButtonTargetProvider : public UnmaskTargetProvider {
 public:
  static constexpr std::string_view TypeName = "InventoryAutoMergeButtonTargetProvider";
  engine::Transform* GetTarget() override;
  template <class V>
  void Fields(V&) {}
};
