/*
 * Turns offer requests into at most one live pop-up, tracked by the static offerScreen. Showing
 * picks a template by type, instantiates and registers it; hiding plays the animation and cleans
 * up in its callback. The static hiding flag covers the time between.
 */
#include "screens/offers/OffersUIProvider.h"

#include <fmt/format.h>

#include "core/ui/UIContainer.h"
#include "meta/offers/OffersService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::Offers {

using ::Infrastructure::UI::UIContainer;

OfferScreen* OffersUIProvider::TemplateOf(OfferType type) const {
  // An entry without a template is passed over, so a later entry of the same type can still serve.
  for (const OfferData& d : offersData)
    if (d.type == type && d.offerScreen != nullptr) return d.offerScreen;
  return nullptr;
}

void OffersUIProvider::ManualAwake() {
  instance = this;
  hiding = false;
  requests = OffersService::ShowOfferRequest.Subscribe([](OfferType type) { ShowOffer(type); });
}

void OffersUIProvider::ShowOffer(OfferType offerType) {
  OffersUIProvider* p = Instance();
  if (p == nullptr || offerScreen || offerType == OfferType::None) return;
  OfferScreen* original = p->TemplateOf(offerType);
  if (original == nullptr) {
    engine::Debug::LogError(fmt::format("OffersUIProvider: no pop-up for offer {}; nothing is shown.", static_cast<int>(offerType)));
    return;
  }
  OfferScreen* screen = engine::Instantiate(original);
  offerScreen = screen;
  screen->Show();
  UIContainer::RegisterUI(p->generalOrder, screen);
}

void OffersUIProvider::HideOffer() {
  OfferScreen* screen = offerScreen.Get();
  // A close tap and a purchase may both arrive; the second finds hiding set and starts no second
  // hide.
  if (screen == nullptr || hiding) return;
  hiding = true;
  // A Ref rather than the raw pointer, as the screen may be gone when the animation ends.
  engine::Ref<OfferScreen> closing = screen;
  screen->Hide([closing] {
    hiding = false;
    if (OfferScreen* s = closing.Get()) {
      UIContainer::UnregisterUI(s);
      engine::Destroy(s->gameObject());
    }
    if (offerScreen == closing) offerScreen.Reset();
  });
}

}  // namespace Core::Offers
