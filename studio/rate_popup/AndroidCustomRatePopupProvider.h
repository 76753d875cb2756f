#pragma once
// Shows the game's own five-star dialog through the rate-us UI provider.
#include "studio/rate_popup/IRatePopupProvider.h"

namespace Wexlor::Features::RatePopup {

class AndroidCustomRatePopupProvider : public IRatePopupProvider {
 public:
  void ShowRatePopup() override;
};

}  // namespace Wexlor::Features::RatePopup
