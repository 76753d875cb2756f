#pragma once
// The no-rewarded-ads pack's offer: as the no-ads offer, on its own flag "NoRvPurchased"; the
// pack switches rewarded ads to succeed at once, ads off, and pays noRvSoftCurrencyValue.
#include <string_view>

#include "screens/shop/ShopNoAdsOffer.h"

namespace Core::Shop {

class ShopNoRvOffer : public ShopNoAdsOffer {
 public:
  static constexpr std::string_view TypeName = "Core.Shop.ShopNoRvOffer";
  static constexpr const char* NoRvPurchasedKey = "NoRvPurchased";

 protected:
  const char* FlagKey() const override { return NoRvPurchasedKey; }
  int SoftCurrencyValue() const override;
  void Activate() override;
};

}  // namespace Core::Shop
