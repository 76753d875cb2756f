#pragma once
// The spotlight's target: the purchase button of the talents tab's info panel, read from the live screen when the spotlight is shown (null when
// that screen or element does not exist).
#include <string_view>

#include "screens/tutorial/unmask/UnmaskTargetProvider.h"

class TalentsPurchaseTargetProvider : public UnmaskTargetProvider {
 public:
  static constexpr std::string_view TypeName = "TalentsPurchaseTargetProvider";
  engine::Transform* GetTarget() override;
  template <class V>
  void Fields(V&) {}
};
