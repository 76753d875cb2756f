#pragma once
// The spotlight's target: the Play button on the battle tab, read from the live screen when the spotlight is shown (null when
// that screen or element does not exist).
#include <string_view>

#include "screens/tutorial/unmask/UnmaskTargetProvider.h"

class StartButtonTargetProvider : public UnmaskTargetProvider {
 public:
  static constexpr std::string_view TypeName = "StartButtonTargetProvider";
  engine::Transform* GetTarget() override;
  template <class V>
  void Fields(V&) {}
};
