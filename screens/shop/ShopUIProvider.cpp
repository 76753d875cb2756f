/*
 * Creates the shop, unlock and lootbox screens from the provider's templates, and removes them
 * when their hide ends. The current screens are held in shared references, at most one of each
 * kind, and a Show call returns early while its reference is set. Each hide callback keeps its own
 * reference to the closing screen, then unregisters and destroys it. For lootboxes, the end of a
 * hide is reported to ShopService, which moves its queue on, so each lootbox shown has to report
 * exactly once.
 */
#include "screens/shop/ShopUIProvider.h"

#include <fmt/format.h>

#include "core/services/Service.h"
#include "core/ui/UIContainer.h"
#include "meta/shop/ShopService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::Shop {

using ::Infrastructure::Services::Service;
using ::Infrastructure::UI::UIContainer;

// Logs under the operation's name and returns null when no provider is set up; the callers then
// return without showing anything.
ShopUIProvider* ShopUIProvider::Require(std::string_view operation) {
  ShopUIProvider* p = Instance();
  if (p == nullptr) engine::Debug::LogError(fmt::format("ShopUIProvider.{}: no shop provider is set up in this scene.", operation));
  return p;
}

LootboxScreen* ShopUIProvider::TemplateOf(LootboxType type) const {
  // An entry without a screen is passed over, so a later entry of the same type that has one can
  // still be found.
  for (const LootboxData& d : lootboxData)
    if (d.type == type && d.lootboxScreen != nullptr) return d.lootboxScreen;
  return nullptr;
}

void ShopUIProvider::ManualAwake() {
  instance = this;
  // The flag is shared and outlives a single provider: left true by a hide that never finished, it
  // would make HideLootbox return at once from then on.
  lootboxHiding = false;
  // Compares each entry with those before it, so a type listed three times logs 1 + 2 = 3 errors.
  for (size_t i = 0; i < lootboxData.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (lootboxData[j].type == lootboxData[i].type)
        engine::Debug::LogError(fmt::format("ShopUIProvider: lootbox type {} is listed twice; the first is used.",
                                            static_cast<int>(lootboxData[i].type)));
  // Subscribed before ShowNextLootbox is called below, so that a request raised by that call finds
  // a listener.
  lootboxRequests = ShopService::ShowLootboxRequest.Subscribe(
      [](LootboxType type, const std::vector<InventoryItem>& items) { ShowLootbox(type, items); });
  // Lootboxes owed from an earlier run (a pack bought before a kill) show now.
  if (Service::Has<ShopService>()) Service::Get<ShopService>().ShowNextLootbox();
}

void ShopUIProvider::ShowShop() {
  ShopUIProvider* p = Require("ShowShop");
  if (p == nullptr || shopScreen) return;
  if (p->shopScreenPrefab == nullptr) {
    engine::Debug::LogError("ShopUIProvider: no shop screen template is set; the shop is not shown.");
    return;
  }
  ShopScreen* screen = engine::Instantiate(p->shopScreenPrefab);
  shopScreen = screen;
  screen->Show({});
  UIContainer::RegisterUI(p->generalOrder, screen);
  OnShopShow();
}

void ShopUIProvider::HideShop() {
  ShopScreen* screen = shopScreen.Get();
  if (screen == nullptr) return;
  engine::Ref<ShopScreen> hiding = screen;
  // Emptied before the animation starts: a second HideShop finds nothing to hide, and ShowShop can
  // already create a new screen while the old one fades out under its own reference.
  shopScreen.Reset();
  screen->Hide([hiding] {
    if (ShopScreen* s = hiding.Get()) {
      UIContainer::UnregisterUI(s);
      engine::Destroy(s->gameObject());
    }
  });
}

void ShopUIProvider::ShowShopUnlock() {
  ShopUIProvider* p = Require("ShowShopUnlock");
  // Here the reference stays set until the hide ends, so a new unlock screen is refused while the
  // old one is still closing.
  if (p == nullptr || shopUnlockScreen || p->shopUnlockScreenPrefab == nullptr) return;
  ShopUnlockScreen* screen = engine::Instantiate(p->shopUnlockScreenPrefab);
  shopUnlockScreen = screen;
  screen->Show();
  UIContainer::RegisterUI(p->lootboxOrder, screen);
}

void ShopUIProvider::HideShopUnlock() {
  ShopUnlockScreen* screen = shopUnlockScreen.Get();
  if (screen == nullptr) return;
  engine::Ref<ShopUnlockScreen> hiding = screen;
  screen->Hide([hiding] {
    if (ShopUnlockScreen* s = hiding.Get()) {
      UIContainer::UnregisterUI(s);
      engine::Destroy(s->gameObject());
    }
    // Clears the shared reference only if it still points to the screen that was closing, so
    // another screen's reference is kept.
    if (shopUnlockScreen == hiding) shopUnlockScreen.Reset();
    OnShopUnlocked();
  });
}

void ShopUIProvider::ShowLootbox(LootboxType type, const std::vector<InventoryItem>& items) {
  ShopUIProvider* p = Require("ShowLootbox");
  if (p == nullptr || lootboxScreen) return;
  LootboxScreen* original = p->TemplateOf(type);
  if (original == nullptr) {
    // A type without a template must still be reported as hidden, or the queue would wait for a
    // close that cannot happen.
    engine::Debug::LogError(fmt::format("ShopUIProvider: no lootbox screen for type {}; the items are in the inventory.",
                                        static_cast<int>(type)));
    // Nothing is shown: the shop's queue moves on.
    if (Service::Has<ShopService>()) Service::Get<ShopService>().LootboxHidden();
    return;
  }
  LootboxScreen* screen = engine::Instantiate(original);
  lootboxScreen = screen;
  screen->Show(items);
  UIContainer::RegisterUI(p->lootboxOrder, screen);
  OnLootboxShow();
}

void ShopUIProvider::HideLootbox() {
  LootboxScreen* screen = lootboxScreen.Get();
  // A second close while the hide plays changes nothing: the queue moves on once.
  if (screen == nullptr || lootboxHiding) return;
  // Set before Hide is called, because without a content group Hide runs its callback at once, and
  // that callback clears the flag.
  lootboxHiding = true;
  engine::Ref<LootboxScreen> hiding = screen;
  screen->Hide([hiding] {
    lootboxHiding = false;
    if (LootboxScreen* s = hiding.Get()) {
      UIContainer::UnregisterUI(s);
      engine::Destroy(s->gameObject());
    }
    // Both the flag and this reference have to be cleared before LootboxHidden: the next lootbox
    // may be shown from inside that call, and ShowLootbox returns early while the reference is
    // set.
    if (lootboxScreen == hiding) lootboxScreen.Reset();
    OnLootboxHide();
    // The next owed lootbox (if any) shows now.
    if (Service::Has<ShopService>()) Service::Get<ShopService>().LootboxHidden();
  });
}

}  // namespace Core::Shop
