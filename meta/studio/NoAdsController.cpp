/*
 * Drives the button through up to three subscriptions: the click, the store becoming ready, and
 * purchases. Start picks the path: hide at once, handle a ready store directly, or wait for it.
 * OnServiceInitialized then either activates an owned product or starts listening for purchases.
 * The saved flag is the shared state that tells each step whether the pack was already granted.
 */
#include "meta/studio/NoAdsController.h"

#include "core/services/InternetConnection.h"
#include "core/services/Service.h"
#include "core/ui/IWarningUIProvider.h"
#include "meta/shop/ShopService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Transform.h"
#include "platform/haptics/Haptics.h"
#include "studio/iap/IAPController.h"

namespace Wexlor::Features::IAPs::NoAds {

using Infrastructure::Services::InternetConnection;
using Infrastructure::Services::Service;

float NoAdsController::SoftCurrencyValue() { return static_cast<float>(ShopService::Remote().noAdsSoftCurrencyValue); }

void NoAdsController::Hide() {
  if (engine::CanvasGroup* c = content.Get()) c->gameObject()->SetActive(false);
}

bool NoAdsController::HasActivatedNoAdsSaveData() { return engine::Prefs::GetInt(NoAdsPurchasedKey, 0) == 1; }

void NoAdsController::SaveActivatedNoAdsData() {
  engine::Prefs::SetInt(NoAdsPurchasedKey, 1);
  engine::Prefs::Save();
}

// The null test comes first, so a button with no product assigned counts as not owned.
bool NoAdsController::HasPurchasedProduct() const {
  return product != nullptr && IAPController::HasNonConsumableProduct(product->androidId);
}

void NoAdsController::ActivateNoAds() {
  // Returning here leaves the flag unset and the button visible, so a later Start can find the
  // product owned and try again.
  if (!Service::Has<ShopService>()) {
    engine::Debug::LogError("NoAdsController: the shop is not running; the no-ads product is not activated now.");
    return;
  }
  // The flag, the ads switch and the bonus, once per install (the shop's pack grant).
  Service::Get<ShopService>().GrantNoAdsPack();
  Hide();
}

void NoAdsController::Awake() {
  if (engine::Button* b = purchaseButton.Get()) click = b->onClick.Subscribe([this] { OnPurchasedButtonClicked(); });
}

void NoAdsController::Start() {
  if (!includeAndroid || HasActivatedNoAdsSaveData()) {
    Hide();
    return;
  }
  // The store may become ready before or after this object starts; checking the state first avoids
  // waiting for an event that has already been raised.
  if (IAPController::Initialized()) {
    OnServiceInitialized();
  } else {
    initializedSubscription = IAPController::OnServiceInitialized.Subscribe([this] { OnServiceInitialized(); });
  }
}

// The callbacks capture this object, so they must be dropped before it goes.
void NoAdsController::OnDestroy() {
  click.Reset();
  initializedSubscription.Reset();
  purchasedSubscription.Reset();
}

void NoAdsController::OnServiceInitialized() {
  initializedSubscription.Reset();
  if (HasPurchasedProduct()) {
    ActivateNoAds();
    return;
  }
  purchasedSubscription =
      IAPController::OnProductPurchased.Subscribe([this](const IAPProductSO* p) { OnProductPurchased(p); });
}

void NoAdsController::OnProductPurchased(const IAPProductSO* purchased) {
  // Tested before the product match, so an announcement for a different product also hides the
  // button once the flag is set.
  if (HasActivatedNoAdsSaveData()) {
    // Activated meanwhile (by the purchase controller's grant or another offer): owned, so the
    // button goes.
    purchasedSubscription.Reset();
    Hide();
    return;
  }
  // Products are matched by store id, not by pointer, so two assets with the same androidId count
  // as one product.
  if (purchased == nullptr || product == nullptr || purchased->androidId != product->androidId) return;
  purchasedSubscription.Reset();
  ActivateNoAds();
}

void NoAdsController::OnPurchasedButtonClicked() {
  engine::Button* button = purchaseButton.Get();
  if (InternetConnection::IsConnected()) {
    if (product != nullptr) IAPController::InitiatePurchase(product->androidId);
  } else {
    Core::UI::Providers::INoInternetWarningUIProvider::Show(button != nullptr ? button->transform()->position()
                                                                              : engine::Vector3{});
  }
  haptics::Haptics::MediumTap();
}

}  // namespace Wexlor::Features::IAPs::NoAds
