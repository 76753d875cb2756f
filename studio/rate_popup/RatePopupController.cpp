#include "studio/rate_popup/RatePopupController.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"
#include "studio/rate_popup/AndroidCustomRatePopupProvider.h"

namespace Wexlor::Features::RatePopup {

bool RatePopupController::IsRatePopupShown() { return engine::Prefs::GetInt(RatePopupShownKey, 0) == 1; }

void RatePopupController::Initialize() { ratePopupProvider = std::make_unique<AndroidCustomRatePopupProvider>(); }

void RatePopupController::ShowRatePopup() {
  if (!ratePopupProvider || IsRatePopupShown()) return;
  engine::Debug::Log("RatePopup: Showing Rate Popup window...");
  // A popup that did not go up is not recorded: a later request can still show it.
  if (!ratePopupProvider->TryShowRatePopup()) return;
  engine::Prefs::SetInt(RatePopupShownKey, 1);
  engine::Prefs::Save();
  if (OnRatePopupShown.HasSubscribers()) OnRatePopupShown();
}

}  // namespace Wexlor::Features::RatePopup
