// The timed offers' pop-ups on the shipped templates: one at a time, never empty, closed by their
// button or by any purchase, and the legendary pack bought from a pop-up delivered whole after
// the pop-up has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Service.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/offers/OffersService.h"
#include "meta/shop/ShopPurchaseGrants.h"
#include "meta/shop/ShopService.h"
#include "platform/engine/ui/Button.h"
#include "platform/store/FakeStore.h"
#include "screens/offers/OffersUIProvider.h"
#include "screens/shop/ShopUIProvider.h"
#include "studio/iap/IAPController.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using namespace Core::Offers;
using Core::InventorySystem::Inventory::InventoryService;
using Core::Shop::ShopUIProvider;
using engine::store::FakeStore;
using Infrastructure::Services::Service;
using Wexlor::Features::IAPs::IAPController;

// The fixture boots at level 9 with the grant service, the purchase controller and both UI
// providers up, so a purchase made in a pop-up runs through to the resources and the lootbox
// screen.
class OfferPopup : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    FakeStore::Reset();
    Boot(9);
    // The service's life is driven by hand: the OnServiceCreated call below is paired with
    // OnServiceDestroyed in TearDown, which comes before the base fixture is torn down.
    grants = Asset<ShopPurchaseGrants>("data/services/ShopPurchaseGrants");
    grants->OnServiceCreated();
    IAPController::Initialize();
    Asset<ShopUIProvider>("data/ui/ShopUIProvider")->ManualAwake();
    Asset<OffersUIProvider>("data/ui/OffersUIProvider")->ManualAwake();
    RunFor(0.3);  // the store is ready
  }
  void TearDown() override {
    grants->OnServiceDestroyed();
    ScreensFixture::TearDown();
  }
  // Reads the shown screen, so call it only while a pop-up is up. It starts from that screen's own
  // object, and so works whatever the pop-up of the offer is named.
  static engine::GameObject* Window() { return OffersUIProvider::offerScreen->gameObject()->FindChild("Content/Window"); }
  static void PressBuy() { Window()->FindChild("Offer/Content/Buy")->GetComponent<engine::Button>()->Press(); }

  ShopPurchaseGrants* grants = nullptr;
};

TEST_F(OfferPopup, OneAtATimeInItsLayerAndNeverEmpty) {
  OffersUIProvider::ShowOffer(OfferType::None);
  EXPECT_TRUE(LayerChildren(15).empty());
  OffersService::ShowOfferRequest(OfferType::LegendaryPack);
  // This request arrives while the first pop-up is up. It is dropped, not queued: the layer is
  // still empty half a second after the close below.
  OffersService::ShowOfferRequest(OfferType::NoAds);
  RunFor(0.5);
  EXPECT_EQ(LayerChildren(15), std::vector<std::string>{"OfferLegendaryPack"});
  EXPECT_EQ(Window()->FindChild("Offer/Content/Buy/Cost")->GetComponent<engine::Text>()->text, "Get 19.99 USD");
  const size_t taps = Taps();
  Window()->FindChild("Close")->GetComponent<engine::Button>()->Press();
  RunFor(0.5);
  EXPECT_TRUE(LayerChildren(15).empty());
  EXPECT_EQ(OffersUIProvider::offerScreen.Get(), nullptr);
  EXPECT_EQ(Taps(), taps + 1);
}

TEST_F(OfferPopup, NothingLeftToOfferShowsNoPopUp) {
  auto* offers = Asset<OffersService>("data/services/OffersService");
  offers->remoteData.availableOffers = {OfferType::NoAds, OfferType::DestroyAds};
  offers->HandleRemoteData();
  offers->isOverwriteDataFromRemote = false;
  // The list is set again after HandleRemoteData, with the remote overwrite off, so that ShowOffer
  // chooses from exactly these two offers. The two flags below then leave neither of them to sell.
  offers->remoteData.availableOffers = {OfferType::NoAds, OfferType::DestroyAds};
  HalvoraSpace::HalvoraManager::noAds = true;
  Saved().autoRvEnabled.SetValue(true);
  offers->ShowOffer();
  RunFor(3.0);
  EXPECT_TRUE(LayerChildren(15).empty());
  offers->OnServiceDestroyed();
}

TEST_F(OfferPopup, TheLegendaryPackBoughtFromAPopUpIsDeliveredWholeAfterThePopUpHasGone) {
  OffersService::ShowOfferRequest(OfferType::LegendaryPack);
  RunFor(0.5);
  PressBuy();
  RunFor(1.0);
  EXPECT_EQ(OffersUIProvider::offerScreen.Get(), nullptr) << "any purchase closes the pop-up";
  EXPECT_FLOAT_EQ(Service::Get<ResourcesData>().GetValue(ConsumableType::SoftCurrency), 5000);
  int shown = 0;
  // Each close lets the next waiting lootbox come up within the half second. The limit of 10 ends
  // the loop if a screen never goes away.
  while (ShopUIProvider::lootboxScreen.Get() != nullptr && shown < 10) {
    ++shown;
    ShopUIProvider::lootboxScreen->closeButton->Press();
    RunFor(0.5);
  }
  EXPECT_EQ(shown, 5);
  EXPECT_TRUE(Service::Get<ShopService>().PendingLootboxes().empty());
}

TEST_F(OfferPopup, TheNoAdsPopUpClosesOnItsPurchaseAndItsCheckStopsWithIt) {
  OffersService::ShowOfferRequest(OfferType::NoAds);
  RunFor(0.5);
  PressBuy();
  // Waits for the saved flag and not for a fixed time, because the flag marks the moment the
  // purchase has been recorded.
  world.RunUntil([] { return engine::Prefs::GetInt("NoAdsPurchased", 0) == 1; }, 600);
  // Runs well past the pack's delayed check of that flag, so a check that outlived the pop-up
  // would run in this second.
  RunFor(1.0);
  EXPECT_EQ(OffersUIProvider::offerScreen.Get(), nullptr);
  EXPECT_FLOAT_EQ(Service::Get<ResourcesData>().GetValue(ConsumableType::SoftCurrency), 3000);
  EXPECT_TRUE(HalvoraSpace::Halvora::noAds());
  // A later pop-up of the same pack shows nothing to buy.
  OffersService::ShowOfferRequest(OfferType::NoAds);
  RunFor(0.5);
  // The pop-up itself does open, since Window() finds it. Just its content is switched off,
  // because the pack is already owned.
  EXPECT_FALSE(Window()->FindChild("Offer/Content")->activeSelf());
}

}  // namespace
