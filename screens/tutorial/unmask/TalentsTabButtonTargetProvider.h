#pragma once
// The spotlight's target: the talents tab button of the menu's tab bar, read from the live screen when the spotlight is shown (null when
// that screen or element does not exist).
#include <string_view>

#include "screens/tutorial/unmask/UnmaskTargetProvider.h"

class TalentsTabButtonTargetProvider : public UnmaskTargetProvider {
 public:
  static constexpr std::string_view TypeName = "TalentsTabButtonTargetProvider";
  engine::Transform* GetTarget() override;
  template <class V>
  void Fields(V&) {}
};
