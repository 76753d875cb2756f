#pragma once
// Grants what the store's purchases buy, for the purchase controller (IPurchaseGrantHandler), so
// that a purchase is granted exactly once whether or not its offer is still on screen: delivered
// while the shop tab is closed, after the offer pop-up has gone, or again at store start-up
// after a kill.
//
//   the no-ads product            ShopService::GrantNoAdsPack (once per install: "NoAdsPurchased")
//   the no-rewarded-ads product   ShopService::GrantNoRvPack (once per install: "NoRvPurchased")
//   a lootbox product             one lootbox from its drop generator (ShopService::GrantLootbox)
//   a legendary pack              ShopService::GrantLegendaryPack: its currencies and its
//                                 lootboxes, owed in the shop's saved queue until shown
//
// Consumables are granted once per store transaction: the transaction id is saved under
// "shop_purchases" (cloud flag on) before anything is credited,
//   {"grantedTransactions":["FAKE.3"]}
// so a purchase delivered again (not yet confirmed when the game was killed) is answered as
// granted without a second grant.
//
// On creation the service hands itself to the purchase controller and, when "NoAdsPurchased" is
// set but the publisher's no-ads switch is off (its settings file was lost), switches it on
// again: a paying player never gets ads back.
#include <string>
#include <string_view>
#include <vector>

#include "core/services/IService.h"
#include "meta/shop/LootboxDropGenerator.h"
#include "meta/shop/LootboxType.h"
#include "platform/engine/DataAsset.h"
#include "studio/iap/IAPProductSO.h"
#include "studio/iap/IPurchaseGrantHandler.h"

class ShopPurchaseGrants : public engine::DataAsset,
                           public Infrastructure::Services::IService,
                           public Wexlor::Features::IAPs::IPurchaseGrantHandler {
 public:
  static constexpr std::string_view TypeName = "ShopPurchaseGrants";
  using IAPProductSO = Wexlor::Features::IAPs::IAPProductSO;

  /// A product that grants lootboxes drawn from `dropGenerator` (the root component of a
  /// template).
  struct LootboxProduct {
    IAPProductSO* product = nullptr;
    LootboxType lootboxType = LootboxType::None;
    LootboxDropGenerator* dropGenerator = nullptr;

    template <class V>
    void Fields(V& v) {
      v("product", product);
      v("lootboxType", lootboxType);
      v("dropGenerator", dropGenerator);
    }
  };

  struct SaveData {
    std::vector<std::string> grantedTransactions;

    template <class V>
    void Fields(V& v) {
      v("grantedTransactions", grantedTransactions);
    }
  };

  static constexpr const char* saveID = "shop_purchases";

  IAPProductSO* noAdsProduct = nullptr;
  IAPProductSO* noRvProduct = nullptr;
  std::vector<LootboxProduct> lootboxProducts;
  std::vector<LootboxProduct> legendaryPacks;

  void OnServiceCreated() override;
  void OnServiceDestroyed() override;

  bool GrantPurchase(const IAPProductSO& product, const std::string& transactionId) override;
  bool IsGranted(const IAPProductSO& product) const override;
  bool IsTransactionGranted(const std::string& transactionId) const;

  template <class V>
  void Fields(V& v) {
    v("noAdsProduct", noAdsProduct);
    v("noRvProduct", noRvProduct);
    v("lootboxProducts", lootboxProducts);
    v("legendaryPacks", legendaryPacks);
  }

 private:
  const LootboxProduct* Find(const std::vector<LootboxProduct>& list, const IAPProductSO& product) const;
  static bool Same(const IAPProductSO* a, const IAPProductSO& b);

  SaveData saveData;
};
