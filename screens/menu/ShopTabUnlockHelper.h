#pragma once
// The shop tab button stays locked until the shop opens (after level 3 by default).
#include <string_view>

#include "meta/shop/ShopService.h"
#include "screens/menu/MenuTabUnlockHelper.h"

namespace Core::MainMenu::ShopTab {

class ShopTabUnlockHelper : public Core::MainMenu::MenuTabUnlockHelper {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.ShopTab.ShopTabUnlockHelper";

 protected:
  bool IsAvailable() const override { return ShopService::IsAvailable(); }
  engine::Event<>& OnAvailable() const override { return ShopService::OnAvailable; }
  int AvailableAfterLevel() const override { return ShopService::Remote().availableAfterLevel; }
};

}  // namespace Core::MainMenu::ShopTab
