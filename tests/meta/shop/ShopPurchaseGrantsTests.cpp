// Store purchases granted by the shop's grant service through the purchase controller and the
// fake store, with no offer on screen: each path with its grants and saved records, deliveries
// again after a kill, ownership restored on a fresh install, and the no-ads button.
#include "meta/shop/ShopPurchaseGrants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/InternetConnection.h"
#include "meta/shop/LootboxPredefinedDropGenerator.h"
#include "meta/studio/NoAdsController.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/haptics/Haptics.h"
#include "platform/store/FakeStore.h"
#include "studio/iap/IAPController.h"
#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;
using engine::Debug;
using engine::store::FakeStore;
using engine::store::PurchaseOutcome;
using Wexlor::Features::IAPs::IAPController;
using Wexlor::Features::IAPs::IAPProductSO;
using Wexlor::Features::IAPs::NoAds::NoAdsController;
constexpr ConsumableType Soft = ConsumableType::SoftCurrency;
constexpr ConsumableType Inv = ConsumableType::InventoryCurrency;

// Purchases and the fake store go by these ids, while Product loads the matching assets by file
// name.
const std::string noAds = "com.wexlor.chaincrawl.noads";
const std::string noRv = "com.wexlor.chaincrawl.norv";
const std::string lootbox = "com.wexlor.chaincrawl.lootbox_epic";
const std::string pack = "com.wexlor.chaincrawl.legendary_pack";

// Start, Shutdown, Restart and FreshInstall let one test run through several launches. The fake
// store is reset only in SetUp and FreshInstall, so its purchases outlive a Restart as a real
// account's would.
struct ShopPurchaseGrantsTest : MetaFixture {
  std::unique_ptr<ShopPurchaseGrants> grants;
  LootboxPredefinedDropGenerator* drop = nullptr;
  std::vector<std::string> trace;
  engine::SubscriptionSet listeners;

  void SetUp() override {
    MetaFixture::SetUp();
    FakeStore::Reset();
    auto* holder = engine::GameObject::Create("Drops");
    drop = holder->AddComponent<LootboxPredefinedDropGenerator>();
    // A fixed drop makes the item counts exact: every lootbox holds these two items.
    drop->items = {InventoryItem("helmet_A", "", 1, InventoryRarity::Rare), InventoryItem("gun_01", "", 1, InventoryRarity::Epic)};
  }
  void TearDown() override {
    // The grant service goes first, while the meta services it works with are still there.
    if (grants) grants->OnServiceDestroyed();
    MetaFixture::TearDown();
  }

  static IAPProductSO* Product(const std::string& file) {
    return dynamic_cast<IAPProductSO*>(engine::ContentLoader::LoadAsset("data/studio/iap/" + file));
  }

  /// The meta services, the grant service (with the shipped products and a fixed drop), and the
  /// purchase controller started on the store.
  void Start() {
    Boot();
    grants = engine::DataAsset::Create<ShopPurchaseGrants>("ShopPurchaseGrants");
    grants->noAdsProduct = Product("NoAds");
    grants->noRvProduct = Product("NoRewardedAds");
    grants->lootboxProducts = {{Product("EpicLootbox"), LootboxType::Epic, drop}};
    grants->legendaryPacks = {{Product("LegendaryPack"), LootboxType::Legendary, drop}};
    // The grant service is created before the controller starts, so it is ready for purchases the
    // store delivers at once, such as owned packs on a fresh install.
    grants->OnServiceCreated();
    IAPController::Initialize();
    // Notes how many items are owned at the moment of the announcement, which shows whether the
    // grant came before it.
    listeners.Add(IAPController::OnProductPurchased.Subscribe([this](const IAPProductSO* p) {
      trace.push_back("announced " + p->name + " with " + std::to_string(InventoryService::GetAllItems().size()) + " items");
    }));
    // The store answers over time, so the world has to run before the controller counts as
    // initialised.
    world.RunSeconds(0.2);
    ASSERT_TRUE(IAPController::Initialized());
  }
  /// Ends the launch: the services, the world (the controller with it) and the open store.
  void Shutdown() {
    if (grants) grants->OnServiceDestroyed();
    grants.reset();
    // The listener is dropped by hand, as Start adds a new one; with both alive each purchase
    // would be traced twice.
    listeners.Reset();
    engine::World::Reset();
    auto* holder = engine::GameObject::Create("Drops");
    // The world reset destroyed the old holder and the drop with it, so the pointer is renewed
    // before the next Start hands it to the grants.
    drop = holder->AddComponent<LootboxPredefinedDropGenerator>();
    drop->items = {InventoryItem("helmet_A", "", 1, InventoryRarity::Rare), InventoryItem("gun_01", "", 1, InventoryRarity::Epic)};
    if (launch) launch->locator->DestroyAllServices();
    launch.reset();
    ServiceLocator::Instance = nullptr;
    // Closing and reopening the same folder keeps what was saved and nothing that was only in
    // memory.
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(folder));
  }
  /// A new launch over the same saves, store and account.
  void Restart() {
    Shutdown();
    Start();
  }
  /// A new install: no saves, a new store account.
  void FreshInstall() {
    Shutdown();
    // Deleted after Shutdown, so nothing the ending services save can survive into the new
    // install.
    engine::Prefs::DeleteAll();
    HalvoraSpace::HalvoraManager::noAds = false;
    FakeStore::Reset();
  }
  void Buy(const std::string& id) {
    IAPController::InitiatePurchase(id);
    // Long enough for the whole purchase: it is granted within 0.6 seconds and confirmed a second
    // later.
    world.RunSeconds(1.7);
  }
};

TEST_F(ShopPurchaseGrantsTest, EachProductIsGrantedWithItsRecordsBeforeItIsAnnounced) {
  struct Case {
    std::string id;
    float soft, inventoryCurrency;
    size_t items;
    size_t owedLootboxes;
    bool noAdsFlag, noRvFlag;
  };
  // The pack owes five lootboxes but only the first has been shown, hence two items. The single
  // lootbox's items are owned already, and its one owed entry is the screen still to be closed.
  // The NoRv product sets the no-ads flag as well as its own.
  const std::vector<Case> cases = {
      {lootbox, 0, 0, 2, 1, false, false},
      {pack, 5000, 500, 2, 5, false, false},
      {noAds, 3000, 0, 0, 0, true, false},
      {noRv, 5000, 0, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case starts from an empty store and empty saves, which is why every transaction is
    // FAKE.1 and the amounts are not added up.
    FreshInstall();
    Start();
    trace.clear();
    Buy(c.id);
    EXPECT_FLOAT_EQ(Resources().GetValue(Soft), c.soft);
    EXPECT_FLOAT_EQ(Resources().GetValue(Inv), c.inventoryCurrency);
    ASSERT_EQ(trace.size(), 1u);
    // A lootbox's items are owned before anyone hears of the purchase; a pack's first lootbox is
    // added when it is shown (at once: nothing else is showing).
    EXPECT_EQ(trace[0].substr(trace[0].size() - 7), std::to_string(c.items) + " items");
    EXPECT_EQ(Shop().PendingLootboxes().size(), c.owedLootboxes);
    EXPECT_EQ(engine::Prefs::GetInt("NoAdsPurchased", 0) == 1, c.noAdsFlag);
    EXPECT_EQ(engine::Prefs::GetInt("NoRvPurchased", 0) == 1, c.noRvFlag);
    EXPECT_EQ(HalvoraSpace::Halvora::noAds(), c.noAdsFlag);
    EXPECT_EQ(Saved().autoRvEnabled.value(), c.noRvFlag);
    const bool consumable = c.id == lootbox || c.id == pack;
    // Only the products that can be bought again record their transaction; the other two are
    // remembered by their saved flags.
    EXPECT_EQ(Stored("shop_purchases"), consumable ? R"({"grantedTransactions":["FAKE.1"]})" : "");
    EXPECT_EQ(FakeStore::Confirmations(), std::vector<std::string>{"FAKE.1"});
  }
}

TEST_F(ShopPurchaseGrantsTest, CancelledFailedAndWaitingPurchasesGrantNothingUntilDelivered) {
  Start();
  FakeStore::SetOutcome(lootbox, PurchaseOutcome::Cancel);
  Buy(lootbox);
  FakeStore::SetOutcome(lootbox, PurchaseOutcome::Fail);
  Buy(lootbox);
  FakeStore::SetOutcome(lootbox, PurchaseOutcome::Pending);
  Buy(lootbox);
  EXPECT_TRUE(InventoryService::GetAllItems().empty());
  EXPECT_EQ(Stored("shop_purchases"), "");
  // The waiting purchase goes through now and is granted like a direct one. It is FAKE.1, so the
  // cancelled and failed attempts used up no transaction number.
  ASSERT_TRUE(FakeStore::CompletePending(lootbox));
  world.RunSeconds(1.2);
  EXPECT_EQ(InventoryService::GetAllItems().size(), 2u);
  EXPECT_EQ(Stored("shop_purchases"), R"({"grantedTransactions":["FAKE.1"]})");
  EXPECT_EQ(FakeStore::Confirmations(), std::vector<std::string>{"FAKE.1"});
}

TEST_F(ShopPurchaseGrantsTest, APurchaseDeliveredAgainAfterAKillIsNotGrantedTwice) {
  Start();
  IAPController::InitiatePurchase(lootbox);
  world.RunSeconds(0.6);  // granted, not yet confirmed (that comes a second later)
  ASSERT_EQ(InventoryService::GetAllItems().size(), 2u);
  ASSERT_TRUE(FakeStore::Confirmations().empty());
  // The store is not reset, so the unconfirmed purchase is still open there. The transaction id
  // saved with the grant is what tells the second delivery from a new purchase.
  Restart();  // the store delivers it again
  world.RunSeconds(1.2);
  EXPECT_EQ(InventoryService::GetAllItems().size(), 2u);
  EXPECT_EQ(FakeStore::Confirmations(), std::vector<std::string>{"FAKE.1"}) << "answered granted, so confirmed";
  EXPECT_TRUE(Debug::Contains("the purchase FAKE.1 was granted before"));
}

TEST_F(ShopPurchaseGrantsTest, TheLegendaryPacksLootboxesStayOwedAcrossARestartUntilShown) {
  Start();
  Buy(pack);
  ASSERT_EQ(Shop().PendingLootboxes().size(), 5u);
  Shop().LootboxHidden();  // the first screen closed; the second is showing
  Restart();
  // A lootbox stops being owed when its screen is hidden, not when it is shown. The first was
  // closed, so it is gone; the second was only showing, so it is still owed.
  EXPECT_EQ(Shop().PendingLootboxes().size(), 4u);
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 5000) << "the currencies are not paid again";
  for (int shown = 0; shown < 4; ++shown) {
    Shop().ShowNextLootbox();
    Shop().LootboxHidden();
  }
  EXPECT_TRUE(Shop().PendingLootboxes().empty());
  // The second lootbox comes up in both launches, yet its items count once: 5 x 2 = 10.
  EXPECT_EQ(InventoryService::GetAllItems().size(), 10u) << "five lootboxes of two items";
}

TEST_F(ShopPurchaseGrantsTest, AFreshInstallGetsOwnedPacksBackOnceWithoutAnyScreen) {
  // Owned at the store before the first launch, with nothing in the saves. No purchase is started,
  // so the grants come from the ownership alone.
  FakeStore::SetOwned(noAds);
  FakeStore::SetOwned(noRv);
  Start();
  EXPECT_EQ(engine::Prefs::GetInt("NoAdsPurchased", 0), 1);
  EXPECT_EQ(engine::Prefs::GetInt("NoRvPurchased", 0), 1);
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 3000 + 5000);
  Restart();
  // After the restart the saved flags are present, so neither the launch nor this restore pays the
  // 8000 again.
  IAPController::RestorePurchases();
  world.RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 8000) << "restored ownership pays once per install";
}

TEST_F(ShopPurchaseGrantsTest, ABoughtNoAdsPackSwitchesAdsOffAgainWhenThePublisherForgotIt) {
  // Only the game's own flag is set, as after an earlier purchase. Start passes it on to the
  // publisher and pays nothing.
  engine::Prefs::SetInt("NoAdsPurchased", 1);
  Start();
  EXPECT_TRUE(HalvoraSpace::Halvora::noAds());
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 0);
}

// ---- The no-ads button ----

struct NoAdsButtonTest : ShopPurchaseGrantsTest {
  NoAdsController* button = nullptr;
  engine::GameObject* content = nullptr;

  void MakeButton(bool includeAndroid = true) {
    auto* object = engine::GameObject::Create("NoAdsButton");
    // Kept inactive until the fields are set, so the controller does not wake up with an empty
    // product or button.
    object->SetActive(false);
    content = engine::GameObject::Create("Content");
    content->transform()->SetParent(object->transform());
    content->AddComponent<engine::CanvasGroup>();
    auto* press = content->AddComponent<engine::Button>();
    button = object->AddComponent<NoAdsController>();
    button->content = content->GetComponent<engine::CanvasGroup>();
    button->purchaseButton = press;
    button->product = Product("NoAds");
    button->includeAndroid = includeAndroid;
    object->SetActive(true);
    world.Step();  // Start
  }
};

TEST_F(NoAdsButtonTest, HiddenOnStartWhenActivatedOrSwitchedOffForThisPlatform) {
  struct Case {
    bool flag, includeAndroid, owned;
  };
  for (const Case& c : std::vector<Case>{{true, true, true}, {false, false, false}, {false, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.flag << c.includeAndroid << c.owned);
    FreshInstall();
    // Set after FreshInstall, which deletes the saves, and before Start, which reads them.
    if (c.flag) engine::Prefs::SetInt("NoAdsPurchased", 1);
    if (c.owned) FakeStore::SetOwned(noAds);
    Start();
    // Taken after Start, because an owned pack is paid during it; the button itself must add
    // nothing.
    const float before = Resources().GetValue(Soft);
    MakeButton(c.includeAndroid);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FLOAT_EQ(Resources().GetValue(Soft), before);
  }
}

TEST_F(NoAdsButtonTest, APurchaseThroughTheButtonPaysOnceAndHidesIt) {
  Start();
  MakeButton();
  EXPECT_TRUE(content->activeSelf());
  // The count is taken just before the press, so that only the tap of this press is measured.
  const size_t taps = haptics::Haptics::Count(haptics::TapType::Medium);
  button->purchaseButton->Press();
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), taps + 1);
  world.RunSeconds(1.7);
  EXPECT_FALSE(content->activeSelf());
  // One payment of the pack: the button and the grant service both take part, and paying twice
  // would show as 6000.
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 3000);
  EXPECT_TRUE(HalvoraSpace::Halvora::noAds());
  EXPECT_EQ(engine::Prefs::GetInt("NoAdsPurchased", 0), 1);
}

TEST_F(NoAdsButtonTest, AnOfflineClickStartsNoPurchase) {
  Start();
  MakeButton();
  // The replacement is static and has to be put back below, or later tests would run offline too.
  Infrastructure::Services::InternetConnection::internetReachability = [] {
    return Infrastructure::Services::NetworkReachability::NotReachable;
  };
  button->purchaseButton->Press();
  world.RunSeconds(1.0);
  Infrastructure::Services::InternetConnection::internetReachability = [] {
    return Infrastructure::Services::NetworkReachability::ReachableViaLocalAreaNetwork;
  };
  // The click is stopped before it reaches the store. The player still gets the tap and the
  // warning, and the button stays visible for another try.
  EXPECT_TRUE(FakeStore::PurchasesAsked().empty());
  EXPECT_TRUE(Debug::Contains("NoInternetWarningUIProvider.Show"));
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), 1u);
  EXPECT_TRUE(content->activeSelf());
}

}  // namespace
