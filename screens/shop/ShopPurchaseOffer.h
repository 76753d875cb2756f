#pragma once
// What every store offer of the shop does: its button buys its product (`product`'s store id)
// through the purchase controller when the device is online, else shows the no-internet toast at
// the button, with a medium haptic tap either way; once the store is ready its cost text is
// costTextFormat with the product's price ("Get {0}"). The offer never grants anything itself: the
// shop's grant service has granted a purchase before the controller announces it, so a purchase
// counts the same whether or not its offer is still on screen. Offers only redraw on it.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "studio/iap/IAPProductSO.h"

namespace Core::Shop {

class ShopPurchaseOffer : public engine::Behaviour {
 public:
  using IAPProductSO = Wexlor::Features::IAPs::IAPProductSO;

  IAPProductSO* product = nullptr;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::Text> costText;
  std::string costTextFormat = "Get {0}";

  const std::string& ProductId() const;
  void OnPurchaseClicked();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("product", product);
    v("purchaseButton", purchaseButton);
    v("costText", costText);
    v("costTextFormat", costTextFormat);
  }

 protected:
  /// On the first frame, before the store is asked: false stops the offer here (hidden).
  virtual bool StartOffer() { return true; }
  /// The store is ready and the price is written: false stops listening for purchases.
  virtual bool StoreReady() { return true; }
  /// A purchase of any product was granted and announced.
  virtual void Purchased(const IAPProductSO*) {}
  void StopListening() { purchased.Reset(); }

 private:
  void OnStoreReady();

  engine::Subscription click;
  engine::Subscription initialized;
  engine::Subscription purchased;
};

}  // namespace Core::Shop
