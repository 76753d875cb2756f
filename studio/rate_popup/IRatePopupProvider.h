#pragma once
// How the rate popup is put on screen: the game's own five-star dialog, or the store's in-app
// review.
namespace Wexlor::Features::RatePopup {

class IRatePopupProvider {
 public:
  virtual ~IRatePopupProvider() = default;
  virtual void ShowRatePopup() = 0;
  /// Puts the popup on screen; false when it could not be (nothing is up), so the request does
  /// not count as shown. Providers that cannot tell report true.
  virtual bool TryShowRatePopup() {
    ShowRatePopup();
    return true;
  }
};

}  // namespace Wexlor::Features::RatePopup
