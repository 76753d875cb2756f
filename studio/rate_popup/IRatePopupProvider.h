#pragma once
// How the rate popup is put on screen: the game's own five-star dialog, or the store's in-app
// review.
namespace Wexlor::Features::RatePopup {

class IRatePopupProvider {
 public:
  virtual ~IRatePopupProvider() = default;
  virtual void ShowRatePopup() = 0;
};

}  // namespace Wexlor::Features::RatePopup
