#pragma once
// The inventory tab button. The inventory screen is not part of the game yet, so a click
// switches nothing.
#include <functional>
#include <string_view>

#include "core/ui/IMenuUIProvider.h"
#include "screens/menu/MenuTabSelectHelper.h"

namespace Core::MainMenu::BattleTab {

class InventoryTabSelectHelper : public MenuTabSelectHelper {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.BattleTab.InventoryTabSelectHelper";

 protected:
  std::function<void()> ShowOperation() const override { return {}; }
};

}  // namespace Core::MainMenu::BattleTab
