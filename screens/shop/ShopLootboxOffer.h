#pragma once
// A store offer of one lootbox: the grant service adds its items and shows the lootbox when the
// purchase is delivered (lootboxType and dropGenerator describe it here for the shop's content).
#include <string_view>

#include "meta/shop/LootboxDropGenerator.h"
#include "meta/shop/LootboxType.h"
#include "screens/shop/ShopPurchaseOffer.h"

namespace Core::Shop {

class ShopLootboxOffer : public ShopPurchaseOffer {
 public:
  static constexpr std::string_view TypeName = "Core.Shop.ShopLootboxOffer";

  LootboxType lootboxType = LootboxType::Epic;
  engine::Ref<LootboxDropGenerator> dropGenerator;

  template <class V>
  void Fields(V& v) {
    v("lootboxType", lootboxType);
    ShopPurchaseOffer::Fields(v);
    v("dropGenerator", dropGenerator);
  }
};

}  // namespace Core::Shop
