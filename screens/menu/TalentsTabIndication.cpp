/*
 * Recomputes the talents mark from the talents service, on enable and on each purchase signal
 * until disabled.
 */
#include "screens/menu/TalentsTabIndication.h"

#include "core/services/Service.h"
#include "meta/talents/TalentService.h"

namespace Core::MainMenu::BattleTab {

void TalentsTabIndication::OnEnable() {
  purchased = TalentService::OnTalentPurchased.Subscribe([this](int, bool) { Refresh(); });
  Refresh();
}

void TalentsTabIndication::OnDisable() { purchased.Reset(); }

void TalentsTabIndication::Refresh() {
  using ::Infrastructure::Services::Service;
  // Has comes first because Get needs a registered service; with none the mark is simply off.
  const bool lit = Service::Has<TalentService>() && Service::Get<TalentService>().HasAvailableTalent();
  if (engine::GameObject* mark = indicator.Get()) mark->SetActive(lit);
}

}  // namespace Core::MainMenu::BattleTab
