#pragma once
// The legendary pack's offer: its texts show what the pack gives (the shop's remote values: soft
// and inventory currency, "x{0}", and the lootbox count); the grant service pays the currencies
// and owes the lootboxes, shown one after the other, also after a restart.
#include <string>
#include <string_view>

#include "meta/shop/LootboxDropGenerator.h"
#include "meta/shop/LootboxType.h"
#include "screens/shop/ShopPurchaseOffer.h"

namespace Core::Shop {

class ShopLegendaryPackOffer : public ShopPurchaseOffer {
 public:
  static constexpr std::string_view TypeName = "Core.Shop.ShopLegendaryPackOffer";

  LootboxType lootboxType = LootboxType::Legendary;
  engine::Ref<LootboxDropGenerator> dropGenerator;
  engine::Ref<engine::Text> softCurrencyText;
  engine::Ref<engine::Text> inventoryCurrencyText;
  engine::Ref<engine::Text> lootboxesText;
  std::string currencyTextFormat = "x{0}";
  std::string lootboxesTextFormat = "x{0}";

  template <class V>
  void Fields(V& v) {
    v("lootboxType", lootboxType);
    ShopPurchaseOffer::Fields(v);
    v("dropGenerator", dropGenerator);
    v("softCurrencyText", softCurrencyText);
    v("inventoryCurrencyText", inventoryCurrencyText);
    v("lootboxesText", lootboxesText);
    v("currencyTextFormat", currencyTextFormat);
    v("lootboxesTextFormat", lootboxesTextFormat);
  }

 protected:
  bool StartOffer() override;
};

}  // namespace Core::Shop
