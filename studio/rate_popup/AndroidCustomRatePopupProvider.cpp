#include "studio/rate_popup/AndroidCustomRatePopupProvider.h"

#include "studio/rate_popup/IRateUsUIProvider.h"

namespace Wexlor::Features::RatePopup {

void AndroidCustomRatePopupProvider::ShowRatePopup() { Core::IRateUsUIProvider::ShowPopup(); }

}  // namespace Wexlor::Features::RatePopup
