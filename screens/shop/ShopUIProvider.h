#pragma once
// The shop's provider: the shop tab's screen (layer generalOrder), the one-time pop-up that
// announces the shop and the lootbox screens (layer lootboxOrder).
//
// The shop screen exists only while the shop tab is shown: ShowShop makes and shows it and raises
// OnShopShow (nothing while one exists); HideShop hides it and destroys it at the end of the hide.
//
// Lootboxes: the shop service decides which lootbox shows when (its saved queue, one at a time);
// the provider follows its ShowLootboxRequest with ShowLootbox(type, items), which opens the
// template of that type and raises OnLootboxShow. HideLootbox hides it; at the end of the hide the
// screen is destroyed, OnLootboxHide is raised and the service is told, which shows the next owed
// lootbox (a pack's lootboxes one after the other). Lootboxes still owed from an earlier run show
// when the provider wakes up.
#include <string_view>
#include <vector>

#include "core/boot/ManualOwners.h"
#include "meta/inventory/InventoryItem.h"
#include "meta/shop/LootboxType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "screens/shop/LootboxScreen.h"
#include "screens/shop/ShopScreen.h"
#include "screens/shop/ShopUnlockScreen.h"

namespace Core::Shop {

class ShopUIProvider : public engine::DataAsset, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "Core.Shop.ShopUIProvider";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;

  struct LootboxData {
    LootboxType type = LootboxType::None;
    LootboxScreen* lootboxScreen = nullptr;

    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("lootboxScreen", lootboxScreen);
    }
  };

  int generalOrder = 2;
  int lootboxOrder = 3;
  ShopScreen* shopScreenPrefab = nullptr;
  ShopUnlockScreen* shopUnlockScreenPrefab = nullptr;
  std::vector<LootboxData> lootboxData;

  static ShopUIProvider* Instance() { return instance.Get(); }
  static inline engine::Ref<ShopScreen> shopScreen;
  static inline engine::Ref<ShopUnlockScreen> shopUnlockScreen;
  static inline engine::Ref<LootboxScreen> lootboxScreen;

  static inline engine::Event<> OnShopShow;
  static inline engine::Event<> OnShopUnlocked;
  static inline engine::Event<> OnLootboxShow;
  static inline engine::Event<> OnLootboxHide;

  void ManualAwake() override;

  static void ShowShop();
  static void HideShop();
  static void ShowShopUnlock();
  static void HideShopUnlock();
  static void ShowLootbox(LootboxType type, const std::vector<InventoryItem>& items);
  static void HideLootbox();

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("lootboxOrder", lootboxOrder);
    v("shopScreenPrefab", shopScreenPrefab);
    v("shopUnlockScreenPrefab", shopUnlockScreenPrefab);
    v("lootboxData", lootboxData);
  }

 private:
  static ShopUIProvider* Require(std::string_view operation);
  LootboxScreen* TemplateOf(LootboxType type) const;

  engine::Subscription lootboxRequests;
  static inline engine::Ref<ShopUIProvider> instance;
  static inline bool lootboxHiding = false;
};

}  // namespace Core::Shop
