/*
 * Runs the steps that store offers share, with hooks for derived classes. Start calls StartOffer,
 * then waits for the store if it is not initialized yet; OnStoreReady writes the price, calls
 * StoreReady and only then subscribes to purchases. A hook that returns false ends the sequence at
 * that point.
 */
#include "screens/shop/ShopPurchaseOffer.h"

#include "core/services/InternetConnection.h"
#include "core/ui/IWarningUIProvider.h"
#include "platform/engine/Transform.h"
#include "platform/haptics/Haptics.h"
#include "screens/TextFormat.h"
#include "studio/iap/IAPController.h"

namespace Core::Shop {

using Wexlor::Features::IAPs::IAPController;

const std::string& ShopPurchaseOffer::ProductId() const {
  // Static because the method returns a reference: an offer without a product still needs a string
  // that outlives the call.
  static const std::string none;
  return product != nullptr ? product->androidId : none;
}

void ShopPurchaseOffer::Awake() {
  if (engine::Button* b = purchaseButton.Get()) click = b->onClick.Subscribe([this] { OnPurchaseClicked(); });
}

void ShopPurchaseOffer::Start() {
  // On false no cost text is written and no store event is subscribed to, but the button's click
  // from Awake stays connected.
  if (!StartOffer()) return;
  if (IAPController::Initialized()) {
    OnStoreReady();
  } else {
    initialized = IAPController::OnServiceInitialized.Subscribe([this] { OnStoreReady(); });
  }
}

void ShopPurchaseOffer::OnDestroy() {
  click.Reset();
  initialized.Reset();
  purchased.Reset();
}

void ShopPurchaseOffer::OnStoreReady() {
  // The wait for the store is over, so this runs once per Start; the reset does nothing if the
  // store was ready from the beginning.
  initialized.Reset();
  if (engine::Text* t = costText.Get()) t->text = Screens::FormatText(costTextFormat, IAPController::GetProductCost(ProductId()));
  if (!StoreReady()) return;
  purchased = IAPController::OnProductPurchased.Subscribe([this](const IAPProductSO* p) { Purchased(p); });
}

void ShopPurchaseOffer::OnPurchaseClicked() {
  engine::Button* b = purchaseButton.Get();
  if (::Infrastructure::Services::InternetConnection::IsConnected()) {
    IAPController::InitiatePurchase(ProductId());
  } else {
    Core::UI::Providers::INoInternetWarningUIProvider::Show(b != nullptr ? b->transform()->position() : engine::Vector3{});
  }
  haptics::Haptics::MediumTap();
}

}  // namespace Core::Shop
