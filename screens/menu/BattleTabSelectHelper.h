#pragma once
// The battle tab button: switches to a new battle tab.
#include <functional>
#include <string_view>

#include "core/ui/IMenuUIProvider.h"
#include "screens/menu/MenuTabSelectHelper.h"

namespace Core::MainMenu::BattleTab {

class BattleTabSelectHelper : public MenuTabSelectHelper {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.BattleTab.BattleTabSelectHelper";

 protected:
  std::function<void()> ShowOperation() const override { return [] { IMenuUIProvider::ShowBattleTab(); }; }
};

}  // namespace Core::MainMenu::BattleTab
