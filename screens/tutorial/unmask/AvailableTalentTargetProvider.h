#pragma once
// The spotlight's target: the talent view of the first row of the talents tab, read from the live screen when the spotlight is shown (null when
// that screen or element does not exist).
#include <string_view>

#include "screens/tutorial/unmask/UnmaskTargetProvider.h"

class AvailableTalentTargetProvider : public UnmaskTargetProvider {
 public:
  static constexpr std::string_view TypeName = "AvailableTalentTargetProvider";
  engine::Transform* GetTarget() override;
  template <class V>
  void Fields(V&) {}
};
