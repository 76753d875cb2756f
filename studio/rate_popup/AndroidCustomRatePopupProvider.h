#pragma once
// Shows the game's own five-star dialog through the rate-us UI provider. With no rate-us provider
// set up the dialog cannot go up: the request then reports that it failed.
#include "studio/rate_popup/IRatePopupProvider.h"

namespace Wexlor::Features::RatePopup {

class AndroidCustomRatePopupProvider : public IRatePopupProvider {
 public:
  void ShowRatePopup() override;
  bool TryShowRatePopup() override;
};

}  // namespace Wexlor::Features::RatePopup
