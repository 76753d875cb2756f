#pragma once
// The no-ads pack's offer (and, with its own flag, the no-rewarded-ads pack's: ShopNoRvOffer).
// Hidden on the first frame when includeAndroid is off or its flag is set ("NoAdsPurchased");
// otherwise it shows the soft currency it gives ("x{0}"). When the store reports the product as
// owned (a reinstall) the pack is activated at once (once per install) and the offer hides; after
// any purchase it checks its flag 0.1 s later and hides when it is set (killed with the offer when
// the tab is left first).
#include <string>
#include <string_view>

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "screens/shop/ShopPurchaseOffer.h"

namespace Core::Shop {

class ShopNoAdsOffer : public ShopPurchaseOffer {
 public:
  static constexpr std::string_view TypeName = "Core.Shop.ShopNoAdsOffer";

  engine::Ref<engine::CanvasGroup> content;
  bool includeAndroid = true;
  bool includeiOS = true;
  engine::Ref<engine::Text> softCurrencyText;
  std::string softCurrencyTextFormat = "x{0}";

  void Hide();
  bool IsHidden() const;

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("includeAndroid", includeAndroid);
    v("includeiOS", includeiOS);
    ShopPurchaseOffer::Fields(v);
    v("softCurrencyText", softCurrencyText);
    v("softCurrencyTextFormat", softCurrencyTextFormat);
  }

 protected:
  /// The flag this offer hides on.
  virtual const char* FlagKey() const;
  /// The soft currency the pack gives.
  virtual int SoftCurrencyValue() const;
  /// Grants the pack (once per install).
  virtual void Activate();

  bool FlagSet() const;
  bool StartOffer() override;
  bool StoreReady() override;
  void Purchased(const IAPProductSO* purchased) override;

 private:
  tween::Tween check;
};

}  // namespace Core::Shop
