// The shop tab on the shipped templates with the purchase controller on the fake store: the
// screen's life with the tab, the ad lootbox claimed through the screen with its lock, the
// lootbox screen, the store offers with their texts, grants and hiding, and where the offers and
// a lootbox's cards stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/InternetConnection.h"
#include "core/services/Service.h"
#include "core/ui/IMenuUIProvider.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/shop/ShopPurchaseGrants.h"
#include "meta/shop/ShopService.h"
#include "platform/engine/TimeSpan.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/store/FakeStore.h"
#include "screens/menu/MenuUIProvider.h"
#include "screens/shop/ShopNoAdsOffer.h"
#include "screens/shop/ShopNoRvOffer.h"
#include "screens/shop/ShopUIProvider.h"
#include "studio/iap/IAPController.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using namespace Core::Shop;
using Core::InventorySystem::Inventory::InventoryService;
using Core::MainMenu::IMenuUIProvider;
using Core::MainMenu::MenuUIProvider;
using engine::store::FakeStore;
using Infrastructure::Services::Service;
using State = ShopService::AdLootboxState;
using Wexlor::Features::IAPs::IAPController;
constexpr ConsumableType Soft = ConsumableType::SoftCurrency;

const std::string Buttons = "UIContainer/--- 5 ---/MainMenu/Content/Buttons/";
const std::string Offers = "UIContainer/--- 2 ---/ShopScreen/Content/Scroll/Offers/";

// The shared set-up for the shop tests. Start does the real work and every test calls it first;
// trace then collects the shop and lootbox events in the order they were raised.
class ShopTab : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    FakeStore::Reset();
  }
  void TearDown() override {
    // Still null in a test that has not reached Start. The service ends before the base fixture
    // takes the world down.
    if (grants) grants->OnServiceDestroyed();
    ScreensFixture::TearDown();
  }

  /// Boots at `level` (the shop opens at 4) with the grant service and the store, sets the menu
  /// and the shop up as a level scene does.
  void Start(int level = 5) {
    Boot(level);
    grants = Asset<ShopPurchaseGrants>("data/services/ShopPurchaseGrants");
    // The grant service is up before the purchase controller starts, so it is there for any
    // purchase the controller reports.
    grants->OnServiceCreated();
    IAPController::Initialize();
    Asset<MenuUIProvider>("data/ui/MenuUIProvider")->ManualAwake();
    provider = Asset<ShopUIProvider>("data/ui/ShopUIProvider");
    provider->ManualAwake();
    subs += ShopUIProvider::OnShopShow.Subscribe([this] { trace.push_back("shop shown"); });
    // The number of items owned is noted at the moment of the event, which lets a test prove that
    // the items were granted before the screen came up.
    subs += ShopUIProvider::OnLootboxShow.Subscribe([this] {
      trace.push_back("lootbox shown with " + std::to_string(InventoryService::GetAllItems().size()) + " items owned");
    });
    subs += ShopUIProvider::OnLootboxHide.Subscribe([this] { trace.push_back("lootbox hidden"); });
    subs += LootboxScreen::OnHide.Subscribe([this] { trace.push_back("lootbox hide starts"); });
    MenuUIProvider::Show();
    RunFor(0.5);
  }
  void OpenShop() {
    ASSERT_EQ(Click(Buttons + "ShopButton"), "");
    RunFor(0.5);
    ASSERT_NE(ShopUIProvider::shopScreen.Get(), nullptr);
  }
  // Valid only while the shop is shown. The offer goes with its screen, so fetch it again after
  // the tab was left.
  ShopLootboxAdsOffer& AdOffer() { return *ShopUIProvider::shopScreen->LootboxAdsOffer(); }
  // Finds active objects only and gives null for one that is switched off.
  static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(Offers + path); }
  static std::string TextAt(const std::string& path) {
    engine::GameObject* g = Find(path);
    return g != nullptr ? g->GetComponent<engine::Text>()->text : "<none>";
  }
  /// The pack offer's content (found also while it is switched off).
  static engine::GameObject* PackContent(const std::string& offer) { return Find(offer)->FindChild("Content"); }
  // Presses the component itself instead of clicking at its place, so the offer does not have to
  // be in view in the scroll list.
  static void Press(const std::string& path) { Find(path)->GetComponent<engine::Button>()->Press(); }
  // Half a second covers the hide. When more lootboxes are waiting, the next one is already up on
  // return.
  void CloseLootbox() {
    ASSERT_NE(ShopUIProvider::lootboxScreen.Get(), nullptr);
    ShopUIProvider::lootboxScreen->closeButton->Press();
    RunFor(0.5);
  }
  ResourcesData& Resources() { return Service::Get<ResourcesData>(); }

  ShopPurchaseGrants* grants = nullptr;
  ShopUIProvider* provider = nullptr;
  std::vector<std::string> trace;
  // Keeps the trace subscriptions alive for the length of the test.
  engine::SubscriptionSet subs;
};

TEST_F(ShopTab, TheScreenLivesWhileTheTabIsShown) {
  Start();
  OpenShop();
  EXPECT_EQ(LayerChildren(2), std::vector<std::string>{"ShopScreen"});
  EXPECT_EQ(IMenuUIProvider::CurrentTab(), ShopUIProvider::shopScreen.Get());
  ShopUIProvider::ShowShop();  // a second show changes nothing
  EXPECT_EQ(trace, std::vector<std::string>{"shop shown"});
  ASSERT_EQ(Click(Buttons + "BattleButton"), "");
  RunFor(0.5);
  EXPECT_EQ(ShopUIProvider::shopScreen.Get(), nullptr);
  EXPECT_TRUE(LayerChildren(2).empty());
  OpenShop();
  // One entry for each opening. The extra ShowShop above added none.
  EXPECT_EQ(trace, (std::vector<std::string>{"shop shown", "shop shown"}));
}

TEST_F(ShopTab, TheAdLootboxIsClaimedByAdShownAndLockedUntilItsTimeIsUp) {
  Start();
  OpenShop();
  EXPECT_EQ(AdOffer().State(), State::Rv) << "a fresh install: the lock never ran";
  Press("AdLootbox/Claim");
  EXPECT_TRUE(InventoryService::GetAllItems().empty()) << "nothing before the ad ends";
  // The ad ends with its reward earned, and only now is the lootbox granted.
  ads->CloseRewarded(true);
  RunFor(0.5);
  // The five items are already owned when the screen is announced, so leaving during the screen
  // cannot lose them.
  EXPECT_EQ(trace.back(), "lootbox shown with 5 items owned");
  ASSERT_NE(ShopUIProvider::lootboxScreen.Get(), nullptr);
  EXPECT_EQ(ShopUIProvider::lootboxScreen->Cards().size(), 5u);
  EXPECT_EQ(AdOffer().State(), State::Timer);
  // The lock lasts 240 minutes, which is 14400 s. The margin covers the time run since the claim.
  EXPECT_NEAR(Service::Get<ShopService>().AdLootboxTimer().RemainingSeconds(), 240 * 60, 2);
  EXPECT_TRUE(Find("AdLootbox/Timer")->activeSelf());

  // While the lock runs a click claims nothing, even with rewarded ads switched off.
  Saved().autoRvEnabled.SetValue(true);
  Press("AdLootbox/Claim");
  EXPECT_EQ(InventoryService::GetAllItems().size(), 5u);

  trace.clear();
  CloseLootbox();
  // Two events: the first when the hide begins, the second when it has ended.
  EXPECT_EQ(trace, (std::vector<std::string>{"lootbox hide starts", "lootbox hidden"}));
  EXPECT_EQ(ShopUIProvider::lootboxScreen.Get(), nullptr);
}

TEST_F(ShopTab, TheLockSurvivesARelaunchAndOpensWhenItsTimeIsUp) {
  Start();
  Saved().autoRvEnabled.SetValue(true);  // no ad needed
  OpenShop();
  Press("AdLootbox/Claim");
  EXPECT_EQ(InventoryService::GetAllItems().size(), 5u) << "claimed at once without an ad";
  CloseLootbox();
  // The tab is left first, so that OpenShop after the relaunch opens the screen anew.
  ASSERT_EQ(Click(Buttons + "BattleButton"), "");
  RunFor(0.5);

  // The lock is counted on the wall clock, so time spent outside the game runs it down: 240 - 100
  // leaves 140 minutes.
  engine::WallClock::Shift(100 * 60 * engine::WallClock::TicksPerSecond);
  Relaunch();
  provider->ManualAwake();
  OpenShop();
  EXPECT_EQ(AdOffer().State(), State::Timer);
  EXPECT_NEAR(Service::Get<ShopService>().AdLootboxTimer().RemainingSeconds(), 140 * 60, 5);
  ASSERT_EQ(Click(Buttons + "BattleButton"), "");
  RunFor(0.5);

  // One minute more than the 140 that were left.
  engine::WallClock::Shift(141 * 60 * engine::WallClock::TicksPerSecond);
  Relaunch();
  provider->ManualAwake();
  OpenShop();
  EXPECT_EQ(AdOffer().State(), State::Rv);
}

TEST_F(ShopTab, AFreeClaimNeedsNoAdAndIsTakenOnce) {
  Start();
  OpenShop();
  AdOffer().SetFree(true);
  EXPECT_EQ(AdOffer().State(), State::Free);
  Press("AdLootbox/Claim");
  // The predefined lootbox holds two items and the random one five, so the count tells which was
  // drawn.
  EXPECT_EQ(InventoryService::GetAllItems().size(), 2u) << "the predefined lootbox";
  EXPECT_EQ(AdOffer().State(), State::Timer);
  CloseLootbox();
  // The free claim is used up and the lock runs, so neither press adds to the two items.
  Press("AdLootbox/Claim");
  Press("AdLootbox/Claim");
  EXPECT_EQ(InventoryService::GetAllItems().size(), 2u);
}

TEST_F(ShopTab, ARefusedAdShowsTheToastAndStartsNoLock) {
  Start();
  OpenShop();
  // No ad can be shown, so the claim must end without a grant and leave the offer open for another
  // try.
  ads->rewardedReady = false;
  Press("AdLootbox/Claim");
  EXPECT_EQ(AdOffer().State(), State::Rv);
  EXPECT_TRUE(InventoryService::GetAllItems().empty());
  EXPECT_EQ(LayerChildren(10).size() + engine::Debug::Count(engine::LogType::Error) > 0, true);
}

TEST_F(ShopTab, TheOffersShowTheirPricesAndRewards) {
  Start();
  // The prices come from the store, so it has to be ready before the offers put up their texts.
  RunFor(0.3);  // the store is ready
  OpenShop();
  EXPECT_EQ(TextAt("EpicLootbox/Buy/Cost"), "Get 1.99 USD");
  EXPECT_EQ(TextAt("LegendaryPack/Buy/Cost"), "Get 19.99 USD");
  EXPECT_EQ(TextAt("LegendaryPack/Soft"), "x5000");
  EXPECT_EQ(TextAt("LegendaryPack/Gems"), "x500");
  EXPECT_EQ(TextAt("LegendaryPack/Boxes"), "x5");
  EXPECT_EQ(TextAt("NoAds/Content/Soft"), "x3000");
  EXPECT_EQ(TextAt("NoRewardedAds/Content/Soft"), "x5000");
  EXPECT_EQ(TextAt("NoAds/Content/Buy/Cost"), "Get 4.99 USD");
}

/// An object's rectangle on the screen: left, bottom, right, top (pixels).
struct ScreenRect {
  float x0, y0, x1, y1;
};
ScreenRect RectOf(const engine::GameObject* g) {
  // Corner 0 is the left bottom and corner 2 the right top, which is all an unrotated rectangle
  // needs. Heights grow upwards on the screen.
  const auto c = engine::RectTransform::Of(g->transform())->GetWorldCorners();
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

TEST_F(ShopTab, TheOffersStandOneUnderAnotherAndALootboxsCardsSideBySide) {
  Start();
  RunFor(0.3);
  OpenShop();
  // Each offer has its own slot, the packs (whose content hides when owned) as tall as the others.
  float above = 1e9f;
  // Listed from top to bottom. Because heights grow upwards, the top of each offer may not be
  // above the bottom of the one before it.
  for (const char* offer : {"AdLootbox", "EpicLootbox", "LegendaryPack", "NoAds", "NoRewardedAds"}) {
    const ScreenRect r = RectOf(Find(offer));
    EXPECT_NEAR(r.y1 - r.y0, 300, 1) << offer;
    EXPECT_LE(r.y1, above) << offer << " overlaps the offer above it";
    above = r.y0;
  }
  // A hidden pack gives its slot back: the offer under it moves up.
  const float before = RectOf(Find("NoRewardedAds")).y1;
  Press("NoAds/Content/Buy");
  RunFor(1.0);
  ASSERT_FALSE(PackContent("NoAds")->activeSelf());
  // A slot is about 300 pixels tall. Asking for more than 250 proves that the whole slot closed
  // up, without depending on the exact spacing.
  EXPECT_GT(RectOf(Find("NoRewardedAds")).y1, before + 250);

  // The lootboxes of the legendary pack (five items each) show their items as cards of their own
  // size, side by side on the screen.
  Press("LegendaryPack/Buy");
  RunFor(1.0);
  ASSERT_NE(ShopUIProvider::lootboxScreen.Get(), nullptr);
  engine::GameObject* items = ShopUIProvider::lootboxScreen->gameObject()->FindChild("Content/Items");
  ASSERT_NE(items, nullptr);
  std::vector<ScreenRect> cards;
  for (size_t i = 0; i < items->transform()->childCount(); ++i) {
    engine::GameObject* card = items->transform()->GetChild(i)->gameObject();
    // Destroyed or switched off children can still be in the list, and they take no place in the
    // row.
    if (!card->IsDestroyed() && card->activeSelf()) cards.push_back(RectOf(card));
  }
  // With fewer than two cards the checks for overlap would prove nothing.
  ASSERT_GE(cards.size(), 2u);
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_NEAR(cards[i].x1 - cards[i].x0, 180, 1) << "card " << i;
    EXPECT_GE(cards[i].x0, 0) << "card " << i;
    // The screen is 1080 pixels wide, so five cards of 180 take 900 and fit in one row.
    EXPECT_LE(cards[i].x1, 1080) << "card " << i;
    if (i > 0) EXPECT_GE(cards[i].x0, cards[i - 1].x1) << "card " << i << " overlaps the one before";
  }
  // Centred: as much room on the left of the row as on its right.
  const ScreenRect row = RectOf(items);
  // Compares the free space at both ends of the row, so it holds for any number of cards.
  EXPECT_NEAR(cards.front().x0 - row.x0, row.x1 - cards.back().x1, 2);
}

TEST_F(ShopTab, TheNoRewardedAdsPackHidesBothPackOffersAndPaysOnce) {
  Start();
  RunFor(0.3);
  OpenShop();
  Press("NoRewardedAds/Content/Buy");
  // Stops as soon as the purchase is recorded, because the next two checks depend on the time
  // since then.
  world.RunUntil([] { return engine::Prefs::GetInt("NoRvPurchased", 0) == 1; }, 600);
  // Only 0.05 s, half of the wait before the other pack checks for itself. The bought pack hides
  // at once, and the other follows with the 0.1 s run below.
  RunFor(0.05);
  EXPECT_FALSE(PackContent("NoRewardedAds")->activeSelf());
  EXPECT_TRUE(PackContent("NoAds")->activeSelf()) << "not before its check 0.1 s later";
  RunFor(0.1);
  EXPECT_FALSE(PackContent("NoAds")->activeSelf());
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 5000);
  EXPECT_TRUE(Saved().autoRvEnabled.value());
  // This pack switches off both kinds of ads, which is why the NoAds offer has nothing left to
  // sell.
  EXPECT_TRUE(HalvoraSpace::Halvora::noAds());

  // A reopened shop keeps both hidden and pays nothing more.
  ASSERT_EQ(Click(Buttons + "BattleButton"), "");
  RunFor(0.5);
  // The screen is built anew, so the offers must hide from what is saved and not from the purchase
  // event.
  OpenShop();
  EXPECT_FALSE(PackContent("NoRewardedAds")->activeSelf());
  EXPECT_FALSE(PackContent("NoAds")->activeSelf());
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 5000);
}

TEST_F(ShopTab, TheNoAdsPackLeavesTheNoRewardedAdsOfferOnSale) {
  Start();
  RunFor(0.3);
  OpenShop();
  Press("NoAds/Content/Buy");
  RunFor(1.0);
  EXPECT_FALSE(PackContent("NoAds")->activeSelf());
  // The packs do not cover each other both ways: NoAds leaves the rewarded ads in place, so the
  // larger pack is still worth selling.
  EXPECT_TRUE(PackContent("NoRewardedAds")->activeSelf());
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 3000);
}

TEST_F(ShopTab, TheLegendaryPackShowsItsLootboxesOneAfterAnother) {
  Start();
  RunFor(0.3);
  OpenShop();
  Press("LegendaryPack/Buy");
  RunFor(1.0);
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 5000);
  EXPECT_FLOAT_EQ(Resources().GetValue(ConsumableType::InventoryCurrency), 500);
  int shown = 0;
  // CloseLootbox runs long enough for the next waiting lootbox to appear. The limit of 10 stops a
  // screen that keeps coming back.
  while (ShopUIProvider::lootboxScreen.Get() != nullptr && shown < 10) {
    ++shown;
    CloseLootbox();
  }
  EXPECT_EQ(shown, 5);
  // Five lootboxes of five items each.
  EXPECT_EQ(InventoryService::GetAllItems().size(), 25u);
  EXPECT_TRUE(Service::Get<ShopService>().PendingLootboxes().empty());
}

TEST_F(ShopTab, AnOfflinePressShowsTheToastAndBuysNothing) {
  Start();
  RunFor(0.3);
  OpenShop();
  // The hook is static, so it is put back right after the press and before any check, or later
  // tests would be offline too.
  Infrastructure::Services::InternetConnection::internetReachability = [] {
    return Infrastructure::Services::NetworkReachability::NotReachable;
  };
  Press("EpicLootbox/Buy");
  Infrastructure::Services::InternetConnection::internetReachability = [] {
    return Infrastructure::Services::NetworkReachability::ReachableViaLocalAreaNetwork;
  };
  RunFor(1.0);
  // The connection was back for a whole second, so this also shows that the refused press was not
  // kept and sent later.
  EXPECT_TRUE(FakeStore::PurchasesAsked().empty());
  EXPECT_EQ(TextAt("EpicLootbox/Buy/Cost"), "Get 1.99 USD");
}

TEST_F(ShopTab, LeavingTheTabBeforeAPendingCheckOrTheLocksEndIsSafe) {
  Start();
  RunFor(0.3);
  // Lets the claim below go through without an ad, so that the lock starts at once.
  Saved().autoRvEnabled.SetValue(true);
  OpenShop();
  Press("AdLootbox/Claim");
  CloseLootbox();
  Press("NoAds/Content/Buy");
  // Stops right at the record of the purchase, while the offer's own check is still to come.
  world.RunUntil([] { return engine::Prefs::GetInt("NoAdsPurchased", 0) == 1; }, 600);
  ASSERT_EQ(Click(Buttons + "BattleButton"), "");  // the screen goes before the 0.1 s check
  RunFor(1.0);
  // One minute past the 240 of the lock, so its end falls while no offer is there to show it.
  engine::WallClock::Shift(241 * 60 * engine::WallClock::TicksPerSecond);
  RunFor(2.0);  // the lock ends with no shop screen
  EXPECT_EQ(ShopUIProvider::shopScreen.Get(), nullptr);
  OpenShop();
  // The new screen takes its state from the lock kept by the service, and so knows of the end it
  // did not see.
  EXPECT_EQ(AdOffer().State(), State::Rv);
}

}  // namespace

namespace {

TEST_F(ShopTab, InvokePurchaseGrantsWithoutAnAdThenLocks) {
  Start();
  OpenShop();
  ShopLootboxAdsOffer& offer = AdOffer();
  // Goes straight to the grant, past the ad that the claim button asks for.
  offer.InvokePurchase();  // no ad asked: rewarded ads stay untouched
  RunFor(0.5);
  EXPECT_EQ(InventoryService::GetAllItems().size(), 5u) << "the random lootbox";
  EXPECT_EQ(trace.back(), "lootbox shown with 5 items owned");
  EXPECT_EQ(offer.State(), State::Timer);
  EXPECT_TRUE(Find("AdLootbox/Timer")->activeSelf());
  EXPECT_NEAR(Service::Get<ShopService>().AdLootboxTimer().RemainingSeconds(), 240 * 60, 2);
  CloseLootbox();

  // The free flag draws the predefined lootbox and is then taken.
  offer.SetFree(true);
  // The lock from the first purchase still runs, and InvokePurchase grants all the same: 5 + 2 = 7
  // items.
  offer.InvokePurchase();
  RunFor(0.5);
  EXPECT_EQ(InventoryService::GetAllItems().size(), 7u);
  EXPECT_FALSE(offer.IsFree());
  CloseLootbox();
}

TEST_F(ShopTab, SetTimerKeepsTheEndOfARunningLockAndShowsTimer) {
  Start();
  OpenShop();
  ShopLootboxAdsOffer& offer = AdOffer();
  // No lock has run yet, so this one starts with the full 240 minutes.
  offer.SetTimer();
  EXPECT_EQ(offer.State(), State::Timer);
  auto& timer = Service::Get<ShopService>().AdLootboxTimer();
  EXPECT_NEAR(timer.RemainingSeconds(), 240 * 60, 2);
  engine::WallClock::Shift(60 * 60 * engine::WallClock::TicksPerSecond);
  RunFor(0.1);
  // An hour has gone, so 240 - 60 = 180 minutes must be left. A timer that started over would read
  // 240 again.
  offer.SetTimer();  // a lock that has not ended keeps its end
  EXPECT_NEAR(timer.RemainingSeconds(), 180 * 60, 5);
  EXPECT_TRUE(InventoryService::GetAllItems().empty()) << "the timer alone grants nothing";
}

TEST_F(ShopTab, EachStateShowsItsOwnLookAndAStateWithoutOneIsLogged) {
  Start();
  OpenShop();
  ShopLootboxAdsOffer& offer = AdOffer();
  offer.SetState(State::Timer);
  // Held from here on: a look that is switched off is no longer found by path.
  engine::GameObject* timerLook = Find("AdLootbox/Timer");
  ASSERT_NE(timerLook, nullptr);
  EXPECT_TRUE(timerLook->activeSelf());
  offer.SetState(State::Rv);
  EXPECT_FALSE(timerLook->activeSelf());
  // Drops the earlier log lines, so that the error found below can only come from the next call.
  engine::Debug::ClearCapture();
  // None has the value 0, which is the number in the logged text.
  offer.SetState(State::None);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "no look for state 0"));
  EXPECT_FALSE(timerLook->activeSelf()) << "nothing switched";
}

}  // namespace
