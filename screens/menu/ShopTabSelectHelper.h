#pragma once
// The shop tab button. The shop screen is not part of the game yet, so a click switches
// nothing.
#include <functional>
#include <string_view>

#include "core/ui/IMenuUIProvider.h"
#include "screens/menu/MenuTabSelectHelper.h"

namespace Core::MainMenu::BattleTab {

class ShopTabSelectHelper : public MenuTabSelectHelper {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.BattleTab.ShopTabSelectHelper";

 protected:
  std::function<void()> ShowOperation() const override { return {}; }
};

}  // namespace Core::MainMenu::BattleTab
