#pragma once
// Asks the player once per install to rate the game. The rate-us flow decides when and calls
// ShowRatePopup; the popup goes up through the provider set by the start-up hook (the game's own
// five-star dialog), and the preference "RatePopupShown" (an integer, 1 once shown) is written
// and flushed at once, so no later call, in this run or any later one, shows it again. It counts
// as shown as soon as it opens, whatever the player then does; a popup that could not go up (no
// dialog is set up to show it) is not recorded, so a later request can still show it.
#include <memory>

#include "platform/engine/Event.h"
#include "studio/rate_popup/IRatePopupProvider.h"

namespace Wexlor::Features::RatePopup {

class RatePopupController {
 public:
  static constexpr const char* RatePopupShownKey = "RatePopupShown";

  /// The provider in use; none until Initialize has run.
  static inline std::unique_ptr<IRatePopupProvider> ratePopupProvider;
  /// After the popup went up (no one in the game listens).
  static inline engine::Event<> OnRatePopupShown;

  static bool IsRatePopupShown();

  /// Start-up hook, after the first scene has loaded: the game's own dialog is the provider.
  static void Initialize();
  /// Shows the popup unless there is no provider yet or it was shown before. Without a provider,
  /// or when the provider could not put the popup up, the preference stays unset, so a later
  /// request can still show it.
  static void ShowRatePopup();
};

}  // namespace Wexlor::Features::RatePopup
