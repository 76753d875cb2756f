// The shop's pack offers (ShopLegendaryPackOffer, ShopNoAdsOffer, ShopNoRvOffer).
#include "core/services/Service.h"
#include "meta/shop/ShopService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "screens/TextFormat.h"
#include "screens/shop/ShopLegendaryPackOffer.h"
#include "screens/shop/ShopNoAdsOffer.h"
#include "screens/shop/ShopNoRvOffer.h"
#include "studio/iap/IAPController.h"

namespace Core::Shop {

using ::Infrastructure::Services::Service;
using Wexlor::Features::IAPs::IAPController;

bool ShopLegendaryPackOffer::StartOffer() {
  const ShopService::RemoteData& r = ShopService::Remote();
  if (engine::Text* t = softCurrencyText.Get()) t->text = Screens::FormatText(currencyTextFormat, std::to_string(r.legendaryPackSoftCurrencyValue));
  if (engine::Text* t = inventoryCurrencyText.Get())
    t->text = Screens::FormatText(currencyTextFormat, std::to_string(r.legendaryPackInventoryCurrencyValue));
  if (engine::Text* t = lootboxesText.Get()) t->text = Screens::FormatText(lootboxesTextFormat, std::to_string(r.legendaryPackLootboxCount));
  return true;
}

// ---- No ads ----

const char* ShopNoAdsOffer::FlagKey() const { return ShopService::NoAdsPurchasedKey; }
int ShopNoAdsOffer::SoftCurrencyValue() const { return ShopService::Remote().noAdsSoftCurrencyValue; }

void ShopNoAdsOffer::Activate() {
  if (Service::Has<ShopService>()) Service::Get<ShopService>().GrantNoAdsPack();
}

bool ShopNoAdsOffer::FlagSet() const { return engine::Prefs::GetInt(FlagKey(), 0) == 1; }

void ShopNoAdsOffer::Hide() {
  if (engine::CanvasGroup* c = content.Get()) c->gameObject()->SetActive(false);
}

bool ShopNoAdsOffer::IsHidden() const {
  engine::CanvasGroup* c = content.Get();
  return c == nullptr || !c->gameObject()->activeSelf();
}

void ShopNoAdsOffer::OnDestroy() {
  check.Kill();
  ShopPurchaseOffer::OnDestroy();
}

bool ShopNoAdsOffer::StartOffer() {
  if (!includeAndroid || FlagSet()) {
    Hide();
    return false;
  }
  if (engine::Text* t = softCurrencyText.Get()) t->text = Screens::FormatText(softCurrencyTextFormat, std::to_string(SoftCurrencyValue()));
  return true;
}

bool ShopNoAdsOffer::StoreReady() {
  if (IAPController::HasNonConsumableProduct(ProductId())) {
    // Owned on this account (a reinstall): the pack is activated now, once per install.
    Activate();
    Hide();
    return false;
  }
  return true;
}

void ShopNoAdsOffer::Purchased(const IAPProductSO* purchased) {
  if (purchased != nullptr && purchased->androidId == ProductId()) {
    // This offer's own pack, granted already: it goes now.
    StopListening();
    Hide();
    return;
  }
  // The pack (or the other pack, which switches ads off too) was granted before this event;
  // its flag is read a moment later, on this offer only while it lives.
  check.Kill();
  check = tween::DelayedCall(0.1f, [this] {
            if (!FlagSet()) return;
            Hide();
            StopListening();
          }).SetTarget(this);
}

// ---- No rewarded ads ----

int ShopNoRvOffer::SoftCurrencyValue() const { return ShopService::Remote().noRvSoftCurrencyValue; }

void ShopNoRvOffer::Activate() {
  if (Service::Has<ShopService>()) Service::Get<ShopService>().GrantNoRvPack();
}

}  // namespace Core::Shop
