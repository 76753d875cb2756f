#pragma once
// The no-ads button: buys the no-ads product through the purchase controller, or activates it at
// once when the store reports the product as owned (a reinstall, another device). Activation
// (ShopService::GrantNoAdsPack) switches interstitial and banner ads off for good, pays the
// shop's noAdsSoftCurrencyValue soft currency through "currency_income_shop" and sets
// "NoAdsPurchased" to 1 (first, so it happens once per install), then the button hides.
//
// On start it hides when includeAndroid is off or "NoAdsPurchased" is 1; otherwise it waits for
// the store (IAPController::Initialized or OnServiceInitialized), then activates when the product
// is owned or listens for purchases. A purchase of this product that the purchase controller has
// granted already (it grants before it announces) only hides the button. A click asks for the
// purchase when the device is online, else shows the no-internet toast at the button; a medium
// haptic tap follows either way.
//
// It lives in the meta game, not with the purchase controller, because it pays currency and
// reads the network, which lie above the studio packages.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "studio/iap/IAPProductSO.h"

namespace Wexlor::Features::IAPs::NoAds {

class NoAdsController : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Features.IAPs.NoAds.NoAdsController";
  static constexpr const char* NoAdsPurchasedKey = "NoAdsPurchased";

  engine::Ref<engine::CanvasGroup> content;
  bool includeAndroid = true;
  bool includeiOS = true;
  IAPProductSO* product = nullptr;
  engine::Ref<engine::Button> purchaseButton;

  static float SoftCurrencyValue();

  void Hide();
  static bool HasActivatedNoAdsSaveData();
  static void SaveActivatedNoAdsData();
  bool HasPurchasedProduct() const;
  void ActivateNoAds();

  void OnServiceInitialized();
  void OnProductPurchased(const IAPProductSO* purchased);
  void OnPurchasedButtonClicked();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("includeAndroid", includeAndroid);
    v("includeiOS", includeiOS);
    v("product", product);
    v("purchaseButton", purchaseButton);
  }

 private:
  engine::Subscription click;
  engine::Subscription initializedSubscription;
  engine::Subscription purchasedSubscription;
};

}  // namespace Wexlor::Features::IAPs::NoAds
