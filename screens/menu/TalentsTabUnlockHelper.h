#pragma once
// The talents tab button stays locked until the talents open (after level 1 by default).
#include <string_view>

#include "meta/talents/TalentService.h"
#include "screens/menu/MenuTabUnlockHelper.h"

namespace Core::MainMenu::BattleTab {

class TalentsTabUnlockHelper : public Core::MainMenu::MenuTabUnlockHelper {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.BattleTab.TalentsTabUnlockHelper";

 protected:
  bool IsAvailable() const override { return TalentService::IsAvailable(); }
  engine::Event<>& OnAvailable() const override { return TalentService::OnAvailable; }
  int AvailableAfterLevel() const override { return TalentService::Remote().availableAfterLevel; }
};

}  // namespace Core::MainMenu::BattleTab
