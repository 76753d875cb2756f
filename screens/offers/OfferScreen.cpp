/*
 * Wires the offer pop-up's two ways of closing and plays its content's show and hide animations.
 * Both ways go through OffersUIProvider, which calls Hide back and destroys the object in the
 * callback.
 */
#include "screens/offers/OfferScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "screens/offers/OffersUIProvider.h"
#include "studio/iap/IAPController.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::Offers {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* OfferScreen::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void OfferScreen::OnEnable() {
  if (engine::Button* b = closeButton.Get()) listeners.Add(b->onClick.Subscribe([] {
    OffersUIProvider::HideOffer();
    haptics::Haptics::MediumTap();
  }));
  // The purchased product is not looked at, so buying something else closes the offer too.
  listeners.Add(Wexlor::Features::IAPs::IAPController::OnProductPurchased.Subscribe(
      [](const Wexlor::Features::IAPs::IAPProductSO*) { OffersUIProvider::HideOffer(); }));
}

void OfferScreen::Show(std::function<void()> callback) {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
}

// The callback must run even without content, since the provider unregisters and destroys the
// pop-up there.
void OfferScreen::Hide(std::function<void()> callback) {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
}

}  // namespace Core::Offers
