/*
 * Both entry points end in the same static ShowPopup call; the void one drops its success flag.
 */
#include "studio/rate_popup/AndroidCustomRatePopupProvider.h"

#include "studio/rate_popup/IRateUsUIProvider.h"

namespace Wexlor::Features::RatePopup {

void AndroidCustomRatePopupProvider::ShowRatePopup() { TryShowRatePopup(); }

bool AndroidCustomRatePopupProvider::TryShowRatePopup() { return Core::IRateUsUIProvider::ShowPopup(); }

}  // namespace Wexlor::Features::RatePopup
