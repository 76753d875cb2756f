#pragma once
// The spotlight's target: the ad lootbox offer of the shop screen, read from the live screen when the spotlight is shown (null when
// that screen or element does not exist).
#include <string_view>

#include "screens/tutorial/unmask/UnmaskTargetProvider.h"

class ShopLootboxOfferTargetProvider : public UnmaskTargetProvider {
 public:
  static constexpr std::string_view TypeName = "ShopLootboxOfferTargetProvider";
  engine::Transform* GetTarget() override;
  template <class V>
  void Fields(V&) {}
};
