#pragma once
// The shop tab button: switches to the shop, whose screen is made on the switch.
#include <functional>
#include <string_view>

#include "core/ui/IMenuUIProvider.h"
#include "screens/menu/MenuTabSelectHelper.h"
#include "screens/shop/ShopUIProvider.h"

namespace Core::MainMenu::BattleTab {

class ShopTabSelectHelper : public MenuTabSelectHelper {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.BattleTab.ShopTabSelectHelper";

 protected:
  std::function<void()> ShowOperation() const override { return [] { Core::Shop::ShopUIProvider::ShowShop(); }; }
};

}  // namespace Core::MainMenu::BattleTab
