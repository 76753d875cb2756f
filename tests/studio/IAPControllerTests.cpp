// The purchase controller over the fake store and the shipped product database: start-up,
// prices, each purchase path with its grant, confirmation and overlay text, restore, and the
// overlay's fades.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/store/FakeStore.h"
#include "platform/store/Store.h"
#include "studio/iap/IAPController.h"
#include "studio/iap/IAPProcessUIHelper.h"
#include "tests/studio/StudioFixture.h"

namespace {

using namespace Wexlor::Features::IAPs;
using engine::store::FakeStore;
using engine::store::PurchaseFailureReason;
using engine::store::PurchaseOutcome;

// These ids must match the shipped product database. Its display names, such as NoAds and
// EpicLootbox, are what the overlay and the trace show.
const std::string noAds = "com.wexlor.chaincrawl.noads";
const std::string noRv = "com.wexlor.chaincrawl.norv";
const std::string lootbox = "com.wexlor.chaincrawl.lootbox_epic";

/// Records grants; grants each transaction once, or nothing while `available` is false.
struct FakeGrants : IPurchaseGrantHandler {
  std::vector<std::string> grants;
  std::map<std::string, bool> owned;
  bool available = true;
  // Returning false tells the controller that nothing was given, so the purchase must stay
  // unconfirmed. An accepted call adds an entry even for an id already listed, so a repeated
  // delivery shows up as a longer list.
  bool GrantPurchase(const IAPProductSO& product, const std::string& transactionId) override {
    if (!available) return false;
    grants.push_back(product.androidId + " " + transactionId);
    // Consumables are left out, since they can be bought again and are never owned for good.
    if (product.type == engine::store::ProductType::NonConsumable) owned[product.androidId] = true;
    return true;
  }
  bool IsGranted(const IAPProductSO& product) const override { return owned.count(product.androidId) != 0; }
};

// Runs the controller on the fake store. `trace` collects its announcements in order and `grants`
// what was handed out, so a test can compare the two.
class IAPControllerTest : public studiotest::StudioFixture {
 protected:
  void SetUp() override {
    StudioFixture::SetUp();
    // The store's state is static. It is reset per test and not in Relaunch, which is how an
    // unconfirmed purchase survives into the next launch.
    FakeStore::Reset();
  }
  void TearDown() override {
    // The static handler points at a member of this fixture and must be dropped before the fixture
    // is destroyed.
    IAPController::SetGrantHandler(nullptr);
    StudioFixture::TearDown();
  }

  /// The two start-up steps of a launch, with the grant handler in place.
  void Launch(bool waitForStore = true) {
    // The handler comes first because the store may deliver owned or unconfirmed products while it
    // starts.
    IAPController::SetGrantHandler(&grants);
    IAPProcessUIHelper::Initialize();
    IAPController::Initialize();
    subs.Add(IAPController::OnProductPurchased.Subscribe([this](const IAPProductSO* p) {
      // Writes down how many grants existed at the moment of the announcement. "after 1 grants"
      // proves that the grant came first; the other order would read "after 0 grants".
      trace.push_back("purchased " + (p ? p->name : std::string("none")) + " after " + std::to_string(grants.grants.size()) +
                      " grants");
    }));
    subs.Add(IAPController::OnProductPurchaseFailed.Subscribe([this](const IAPProductSO* p) { trace.push_back("failed " + p->name); }));
    subs.Add(IAPController::OnServiceInitialized.Subscribe([this] { trace.push_back("initialized"); }));
    // The store answers a little later, not within Initialize. Passing false lets a test look at
    // the state in between.
    if (waitForStore) Seconds(0.2);
  }
  void Relaunch() {
    // Launch subscribes again, so the old subscriptions go first; otherwise one purchase could be
    // written to the trace twice.
    subs.Reset();
    NewWorld();
    Launch();
  }
  static IAPProcessUIHelper& Overlay() { return *IAPProcessUIHelper::Instance(); }

  FakeGrants grants;
  std::vector<std::string> trace;
  engine::SubscriptionSet subs;
};

// Start-up has two stages: the controller object exists at once in the persistent scene, while
// Initialized() turns true only after the store has answered.
TEST_F(IAPControllerTest, StartsThePersistentControllerAndTheStoreWithTheDatabase) {
  Launch(false);
  engine::GameObject* object = engine::GameObject::Find("[IAPController]");
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->scene() == engine::SceneManager::PersistentScene());
  EXPECT_FALSE(IAPController::Initialized());
  Seconds(0.2);
  EXPECT_TRUE(IAPController::Initialized());
  EXPECT_EQ(trace, std::vector<std::string>{"initialized"});
  ASSERT_NE(IAPController::Instance()->productDatabase, nullptr);
  EXPECT_EQ(IAPController::Instance()->productDatabase->Products().size(), 4u);
  for (const char* line : {"In-App Purchasing - InitializePurchasing", "In-App Purchasing - OnInitialized"})
    EXPECT_TRUE(engine::Debug::Contains(line)) << line;
  EXPECT_NE(IAPProcessUIHelper::Instance(), nullptr);
  EXPECT_FALSE(Overlay().IsShown());
}

// The text has two decimals and a point for any currency, so 1999 yen reads "1999.00 JPY". An
// unknown id yields the fallback text instead of an error.
TEST_F(IAPControllerTest, PriceTextsAlwaysUseAPointAndTwoDecimals) {
  FakeStore::SetPrice(noRv, 1999, "JPY");
  Launch();
  EXPECT_EQ(IAPController::GetProductCost(noAds), "4.99 USD");
  EXPECT_EQ(IAPController::GetProductCost(noRv), "1999.00 JPY");
  EXPECT_EQ(IAPController::GetProductCost("unknown.product"), "");
  EXPECT_TRUE(engine::Debug::Contains("In-App Purchasing - GetProductById - Product: com.wexlor.chaincrawl.noads"));
}

TEST_F(IAPControllerTest, ANonConsumableIsGrantedBeforeItIsAnnouncedAndCompletesAtOnce) {
  Launch();
  IAPController::InitiatePurchase(noAds);
  EXPECT_TRUE(Overlay().IsShown());
  EXPECT_EQ(Overlay().Status(), "Processing In App Purchase...");
  // Covers the store's answer. The single frame stepped further down then lets the overlay take
  // over the result text.
  Seconds(0.6);
  EXPECT_EQ(grants.grants, std::vector<std::string>{noAds + " FAKE.1"});
  EXPECT_EQ(trace.back(), "purchased NoAds after 1 grants");
  EXPECT_EQ(FakeStore::Confirmations(), std::vector<std::string>{"FAKE.1"}) << "Complete: confirmed by the store at once";
  Frames(1);
  EXPECT_EQ(Overlay().Status(), "Purchase was successful!\nNoAds\n");
  // The result stays readable for a second before the fade, and 1.6 seconds cover both.
  Seconds(1.6);
  EXPECT_FALSE(Overlay().IsShown()) << "faded out after the result was readable";
  EXPECT_TRUE(IAPController::HasNonConsumableProduct(noAds));
}

// A consumable is confirmed by the controller, not by the store at once. The second in between
// leaves the purchase open, so a kill during it means another delivery, not a loss.
TEST_F(IAPControllerTest, AConsumableIsConfirmedOneSecondAfterItsGrant) {
  Launch();
  IAPController::InitiatePurchase(lootbox);
  // Stops at the step of the grant, so the waits below count from there: unconfirmed after 0.9
  // seconds, confirmed after 1.1.
  world->RunUntil([&] { return !grants.grants.empty(); });
  EXPECT_EQ(grants.grants, std::vector<std::string>{lootbox + " FAKE.1"});
  EXPECT_TRUE(FakeStore::Confirmations().empty());
  Seconds(0.9);
  EXPECT_TRUE(FakeStore::Confirmations().empty());
  // The player is not told of success before the confirmation has gone through.
  EXPECT_EQ(Overlay().Status(), "Processing In App Purchase...");
  Seconds(0.2);
  EXPECT_EQ(FakeStore::Confirmations(), std::vector<std::string>{"FAKE.1"});
  Frames(1);
  EXPECT_EQ(Overlay().Status(), "Purchase was successful!\nEpicLootbox\n");
}

// A purchase whose grant was refused must stay unconfirmed, because confirming it would end the
// store's deliveries and the player would have paid for nothing.
TEST_F(IAPControllerTest, AConsumableThatCouldNotBeGrantedIsDeliveredAgainAtTheNextLaunchAndGrantedOnce) {
  grants.available = false;
  Launch();
  IAPController::InitiatePurchase(lootbox);
  // Twice the usual one second wait, so a confirmation that ignored the refused grant would have
  // happened by now.
  Seconds(2.0);
  EXPECT_TRUE(grants.grants.empty());
  EXPECT_TRUE(FakeStore::Confirmations().empty()) << "never confirmed without its grant";
  EXPECT_EQ(FakeStore::Unconfirmed().size(), 1u);

  grants.available = true;
  Relaunch();
  Seconds(1.2);
  // The id is still FAKE.1: the same transaction is delivered again, not a new purchase.
  EXPECT_EQ(grants.grants, std::vector<std::string>{lootbox + " FAKE.1"});
  EXPECT_EQ(FakeStore::Confirmations(), std::vector<std::string>{"FAKE.1"});
  Relaunch();
  Seconds(1.2);
  EXPECT_EQ(grants.grants.size(), 1u) << "confirmed: not delivered again";
}

TEST_F(IAPControllerTest, CancelledAndFailedPurchasesGrantNothing) {
  struct Case {
    PurchaseOutcome outcome;
    // Whether the store gives a message of its own. Without one the overlay falls back to the name
    // of the reason, as the first and third cases show for the same cancellation.
    bool detailed;
    std::string overlay;
  };
  const std::vector<Case> cases = {
      {PurchaseOutcome::Cancel, true, "Purchase failed! Reason: The purchase was cancelled."},
      {PurchaseOutcome::Fail, true, "Purchase failed! Reason: The payment was declined."},
      {PurchaseOutcome::Cancel, false, "Purchase failed! Reason: UserCancelled"},
  };
  Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overlay);
    // Leaves just this case's announcement in the trace, and for the first case also drops the
    // start-up entry.
    trace.clear();
    FakeStore::Settings().detailedFailures = c.detailed;
    FakeStore::SetOutcome(lootbox, c.outcome);
    IAPController::InitiatePurchase(lootbox);
    Seconds(0.6);
    EXPECT_EQ(trace, std::vector<std::string>{"failed EpicLootbox"});
    EXPECT_EQ(Overlay().Status(), c.overlay);
  }
  EXPECT_TRUE(grants.grants.empty());
  EXPECT_TRUE(engine::Debug::Contains("In-App Purchasing - OnPurchaseFailed - Product: com.wexlor.chaincrawl.lootbox_epic, PurchaseFailureReason: UserCancelled"));
}

// A pending payment is neither a success nor a failure. Nothing is granted while it waits, and its
// completion goes the normal way: the grant, then the confirmation a second later.
TEST_F(IAPControllerTest, APendingPaymentIsGrantedWhenTheStoreCompletesIt) {
  Launch();
  FakeStore::SetOutcome(lootbox, PurchaseOutcome::Pending);
  IAPController::InitiatePurchase(lootbox);
  Seconds(3);
  EXPECT_TRUE(grants.grants.empty());
  ASSERT_TRUE(FakeStore::CompletePending(lootbox));
  Seconds(1.2);
  EXPECT_EQ(grants.grants, std::vector<std::string>{lootbox + " FAKE.1"});
  EXPECT_EQ(FakeStore::Confirmations(), std::vector<std::string>{"FAKE.1"});
}

// Ownership returns during the store's start, so the later restore finds the product granted
// already and just names it. IsGranted on the handler is what tells the two apart.
TEST_F(IAPControllerTest, OwnedNonConsumablesAreGrantedWhenTheStoreStartsAndRestoreNamesThem) {
  FakeStore::SetOwned(noAds);
  Launch();
  EXPECT_EQ(grants.grants, std::vector<std::string>{noAds + " FAKE.owned." + noAds}) << "ownership comes back on its own";
  IAPController::RestorePurchases();
  EXPECT_EQ(Overlay().Status(), "Restoring In App Purchases...");
  Seconds(0.6);
  EXPECT_EQ(Overlay().Status(), "Restore was successful!\nNoAds\n");
  // The flag stays set after a successful restore and is cleared by the next purchase. Left set,
  // it would have that purchase reported as a restore.
  EXPECT_TRUE(IAPController::Instance()->restoringPurchases);
  EXPECT_EQ(grants.grants.size(), 1u) << "granted already: not again";

  // The next purchase shows its own result again.
  IAPController::InitiatePurchase(lootbox);
  EXPECT_FALSE(IAPController::Instance()->restoringPurchases);
  // Time for the store's answer plus the one second before a consumable is confirmed.
  Seconds(1.7);
  EXPECT_EQ(Overlay().Status(), "Purchase was successful!\nEpicLootbox\n");
}

// An empty restore and a failed one get different texts. With nothing to restore the flag is
// cleared at once, unlike after a successful restore.
TEST_F(IAPControllerTest, RestoreWithNothingOwnedOrAFailure) {
  Launch();
  IAPController::RestorePurchases();
  Seconds(0.6);
  EXPECT_EQ(Overlay().Status(), "Nothing to restore!");
  EXPECT_FALSE(IAPController::Instance()->restoringPurchases);
  FakeStore::SetRestoreResult(false, "no account");
  IAPController::RestorePurchases();
  Seconds(0.6);
  EXPECT_EQ(Overlay().Status(), "Restore failed! Reason:no account");
}

// When the store cannot start, the calls that follow are harmless: the purchase never reaches the
// store, and ownership is answered with false.
TEST_F(IAPControllerTest, AFailedStoreStartLeavesTheControllerUninitialised) {
  FakeStore::SetInitFailure(engine::store::InitializationFailureReason::PurchasingUnavailable, "billing off");
  Launch();
  EXPECT_FALSE(IAPController::Initialized());
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(engine::Debug::Contains("In-App Purchasing - OnInitializeFailed: PurchasingUnavailable \nMessage: billing off"));
  IAPController::InitiatePurchase(noAds);
  EXPECT_TRUE(FakeStore::PurchasesAsked().empty());
  EXPECT_FALSE(IAPController::HasNonConsumableProduct(noAds));
}

// Follows one overlay through its timing: it starts transparent, is opaque after half a second,
// keeps the result for a second and then fades out.
TEST_F(IAPControllerTest, TheOverlayFadesInSpinsAndFadesOutAfterItsDelay) {
  Launch();
  IAPProcessUIHelper& overlay = Overlay();
  overlay.ShowProcessInternal("working");
  EXPECT_FLOAT_EQ(overlay.canvasGroup->alpha, 0);
  Seconds(0.5);
  EXPECT_NEAR(overlay.canvasGroup->alpha, 1, 1e-4);
  EXPECT_GT(overlay.logo->transform()->localEulerAngles().z, 0.0f) << "the logo turns";
  overlay.HideProcessInternal("done");
  EXPECT_EQ(overlay.Status(), "done");
  Seconds(0.9);
  EXPECT_FLOAT_EQ(overlay.canvasGroup->alpha, 1) << "readable for a second first";
  EXPECT_TRUE(overlay.IsShown());
  // A new show during the wait kills the fade-out.
  overlay.ShowProcessInternal("again");
  // Longer than the one second wait and the fade together, so a hide left over from before would
  // have closed the overlay by now.
  Seconds(2.0);
  EXPECT_TRUE(overlay.IsShown());
  overlay.HideProcessInternal("end");
  Seconds(1.6);
  EXPECT_FALSE(overlay.IsShown());
}

}  // namespace
