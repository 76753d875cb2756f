#pragma once
// The talents tab button: switches to the talents tab (no tab is shown while the talents tab
// has not been made).
#include <functional>
#include <string_view>

#include "core/ui/IMenuUIProvider.h"
#include "screens/menu/MenuTabSelectHelper.h"

namespace Core::MainMenu::BattleTab {

class TalentsTabSelectHelper : public MenuTabSelectHelper {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.BattleTab.TalentsTabSelectHelper";

 protected:
  std::function<void()> ShowOperation() const override { return [] { IMenuUIProvider::ShowTalentsTab(); }; }
};

}  // namespace Core::MainMenu::BattleTab
