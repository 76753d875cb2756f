/*
 * Drives the scripted store through a simulated world and checks what its listener is told, in
 * which order and how many frames later. Store is the face the game calls, while FakeStore sets
 * outcomes beforehand and reports afterwards what was asked, confirmed and owned. A Recorder turns
 * the listener's callbacks into text lines, so one vector comparison covers both content and
 * order. Answers arrive only while the world runs, so a test makes its request, steps or runs the
 * world, then compares. Store state is reached through static calls and outlives a world reset,
 * hence the reset before each test.
 */
#include "platform/store/FakeStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/store/Store.h"

using namespace engine::store;

namespace {

const std::string noAds = "com.wexlor.chaincrawl.noads";
const std::string lootbox = "com.wexlor.chaincrawl.lootbox_epic";

/// Every answer of the store as a line; ProcessPurchase answers `answer`.
struct Recorder : IStoreListener {
  // One list for all the callbacks, so a comparison also proves the order between different kinds
  // of answer.
  std::vector<std::string> lines;
  std::vector<Product> delivered;
  // Set to Pending before a purchase to leave it unconfirmed after delivery.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

  void OnInitialized() override { lines.push_back("initialized"); }
  void OnInitializeFailed(InitializationFailureReason e) override {
    lines.push_back("init_failed " + std::string(InitializationFailureReasonName(e)));
  }
  // The two overloads write different lines: this one appends the message, the other ends at the
  // reason. That shows a test which of them was called.
  void OnInitializeFailed(InitializationFailureReason e, const std::string& m) override {
    lines.push_back("init_failed " + std::string(InitializationFailureReasonName(e)) + " " + m);
  }
  PurchaseProcessingResult ProcessPurchase(const Product& p) override {
    lines.push_back("purchased " + p.definition.id + " " + p.transactionID);
    delivered.push_back(p);
    return answer;
  }
  void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
    lines.push_back("failed " + p.definition.id + " " + std::string(PurchaseFailureReasonName(r)));
  }
  // Writes "failed <id> <reason>: <message>". The colon part is missing when the overload taking
  // only a reason is called.
  void OnPurchaseFailed(const Product& p, const PurchaseFailureDescription& d) override {
    lines.push_back("failed " + p.definition.id + " " + std::string(PurchaseFailureReasonName(d.reason)) + ": " + d.message);
  }
};

class FakeStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    FakeStore::Reset();
  }

  // Brings the store up with both products and clears the "initialized" line, so a test's expected
  // lines begin with its own requests. Scripting that must affect start-up has to come before this
  // call.
  void Start() {
    Store::Initialize(&listener, {{noAds, ProductType::NonConsumable}, {lootbox, ProductType::Consumable}});
    world.RunSeconds(0.2);
    ASSERT_TRUE(Store::IsInitialized());
    listener.lines.clear();
  }

  // With steps of 1/60 s, the 0.2 s the tests allow for initialisation is about twelve frames.
  engine::TestWorld world{1.0 / 60.0};
  Recorder listener;
};

TEST_F(FakeStoreTest, InitialisesInALaterFrameWithTheShippedPrices) {
  Store::Initialize(&listener, {{noAds, ProductType::NonConsumable}, {"not.sold", ProductType::Consumable}});
  // No frame has run since the request, so an entry here would mean the listener was called from
  // inside Initialize.
  EXPECT_TRUE(listener.lines.empty());
  EXPECT_FALSE(Store::WithID(noAds).has_value()) << "nothing is known before the store is ready";
  world.RunSeconds(0.2);
  EXPECT_EQ(listener.lines, std::vector<std::string>{"initialized"});
  std::optional<Product> p = Store::WithID(noAds);
  ASSERT_TRUE(p.has_value());
  EXPECT_DOUBLE_EQ(p->localizedPrice, 4.99);
  EXPECT_EQ(p->isoCurrencyCode, "USD");
  EXPECT_EQ(p->definition.type, ProductType::NonConsumable);
  EXPECT_FALSE(p->hasReceipt);
  EXPECT_FALSE(Store::WithID("not.sold").has_value()) << "configured but missing from the catalogue";
}

TEST_F(FakeStoreTest, InitialisationFailuresReachTheMatchingOperation) {
  // With no message given, the answer goes to the overload taking only the reason, and the line
  // ends at the reason's name.
  FakeStore::SetInitFailure(InitializationFailureReason::AppNotKnown);
  Store::Initialize(&listener, {{noAds, ProductType::NonConsumable}});
  world.RunSeconds(0.2);
  FakeStore::SetInitFailure(InitializationFailureReason::NoProductsAvailable, "no products");
  Store::Initialize(&listener, {{noAds, ProductType::NonConsumable}});
  world.RunSeconds(0.2);
  EXPECT_EQ(listener.lines, (std::vector<std::string>{"init_failed AppNotKnown", "init_failed NoProductsAvailable no products"}));
  EXPECT_FALSE(Store::IsInitialized());
}

TEST_F(FakeStoreTest, EachScriptedOutcomeAnswersAsItSays) {
  struct Case {
    PurchaseOutcome outcome;
    std::vector<std::string> expected;
  };
  // Pending and NoAnswer look alike here, as neither says anything within the second waited; the
  // next test shows how a pending purchase ends.
  const std::vector<Case> cases = {
      {PurchaseOutcome::Success, {"purchased com.wexlor.chaincrawl.lootbox_epic FAKE.1"}},
      {PurchaseOutcome::Cancel, {"failed com.wexlor.chaincrawl.lootbox_epic UserCancelled: The purchase was cancelled."}},
      {PurchaseOutcome::Fail, {"failed com.wexlor.chaincrawl.lootbox_epic PaymentDeclined: The payment was declined."}},
      {PurchaseOutcome::Pending, {}},
      {PurchaseOutcome::NoAnswer, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    FakeStore::Reset();
    // Assigning a fresh recorder keeps the object's address, which Start then registers again with
    // the reset store.
    listener = Recorder{};
    Start();
    FakeStore::SetOutcome(lootbox, c.outcome);
    Store::InitiatePurchase(lootbox);
    world.Step();
    EXPECT_TRUE(listener.lines.empty()) << "never in the frame that asked";
    world.RunSeconds(1.0);
    EXPECT_EQ(listener.lines, c.expected);
  }
}

TEST_F(FakeStoreTest, APendingPaymentIsDeliveredWhenItCompletes) {
  Start();
  FakeStore::SetOutcome(lootbox, PurchaseOutcome::Pending);
  Store::InitiatePurchase(lootbox);
  world.RunSeconds(2.0);
  EXPECT_TRUE(listener.lines.empty());
  // A second request while the first is pending is refused, yet the first stays alive: it is later
  // delivered as FAKE.1.
  Store::InitiatePurchase(lootbox);
  world.RunSeconds(0.1);
  EXPECT_EQ(listener.lines, std::vector<std::string>{"failed com.wexlor.chaincrawl.lootbox_epic ExistingPurchasePending: A purchase of this product is under way."});
  listener.lines.clear();
  EXPECT_TRUE(FakeStore::CompletePending(lootbox));
  // Completing works once; the second call finds nothing pending and returns false.
  EXPECT_FALSE(FakeStore::CompletePending(lootbox));
  world.Step();
  EXPECT_EQ(listener.lines, std::vector<std::string>{"purchased com.wexlor.chaincrawl.lootbox_epic FAKE.1"});
}

TEST_F(FakeStoreTest, RefusalsBeforeTheStoreAsks) {
  // "not.sold" is configured but not in the catalogue, and "unknown.id" is not even configured;
  // both are refused with the same reason.
  Store::Initialize(&listener, {{noAds, ProductType::NonConsumable}, {"not.sold", ProductType::Consumable}});
  Store::InitiatePurchase(noAds);  // not initialised yet
  world.RunSeconds(0.2);
  Store::InitiatePurchase("not.sold");
  Store::InitiatePurchase("unknown.id");
  FakeStore::SetOwned(noAds);
  Store::InitiatePurchase(noAds);
  world.Step();
  // The first refusal stands ahead of "initialized" because that purchase was requested before the
  // store was ready.
  EXPECT_EQ(listener.lines, (std::vector<std::string>{
                                "failed com.wexlor.chaincrawl.noads PurchasingUnavailable: Purchasing is not available.",
                                "initialized",
                                "failed not.sold ProductUnavailable: The product is not available.",
                                "failed unknown.id ProductUnavailable: The product is not available.",
                                "failed com.wexlor.chaincrawl.noads DuplicateTransaction: The product is owned already.",
                            }));
  // Refused requests count as asked too: noAds twice, "not.sold" and "unknown.id" once each.
  EXPECT_EQ(FakeStore::PurchasesAsked().size(), 4u);
}

TEST_F(FakeStoreTest, FailuresWithoutDetailReachTheReasonOperation) {
  FakeStore::Settings().detailedFailures = false;
  Start();
  FakeStore::SetOutcome(lootbox, PurchaseOutcome::Cancel);
  Store::InitiatePurchase(lootbox);
  world.RunSeconds(1.0);
  EXPECT_EQ(listener.lines, std::vector<std::string>{"failed com.wexlor.chaincrawl.lootbox_epic UserCancelled"});
}

TEST_F(FakeStoreTest, UnconfirmedPurchasesComeAgainAfterARelaunchAndOwnershipStays) {
  Start();
  listener.answer = PurchaseProcessingResult::Pending;
  Store::InitiatePurchase(lootbox);
  // Requested second, so it gets transaction FAKE.2 and the lootbox FAKE.1; the confirmation and
  // redelivery below depend on this.
  Store::InitiatePurchase(noAds);
  world.RunSeconds(1.0);
  ASSERT_EQ(listener.delivered.size(), 2u);
  EXPECT_TRUE(Store::WithID(lootbox)->hasReceipt) << "a delivered consumable carries its receipt until confirmed";
  EXPECT_EQ(FakeStore::Unconfirmed().size(), 2u);
  // Confirms one of the two, leaving only FAKE.1 to be delivered again after the relaunch.
  Store::ConfirmPendingPurchase(noAds);
  EXPECT_EQ(FakeStore::Confirmations(), std::vector<std::string>{"FAKE.2"});

  world.Step();
  engine::World::Reset();  // the game restarts; the account stays
  // A separate recorder keeps what the relaunched game hears apart from the first run's lines.
  Recorder again;
  again.answer = PurchaseProcessingResult::Complete;
  Store::Initialize(&again, {{noAds, ProductType::NonConsumable}, {lootbox, ProductType::Consumable}});
  world.RunSeconds(0.2);
  EXPECT_EQ(again.lines, (std::vector<std::string>{"initialized", "purchased com.wexlor.chaincrawl.lootbox_epic FAKE.1"}));
  EXPECT_TRUE(FakeStore::Unconfirmed().empty()) << "answered Complete: confirmed";
  EXPECT_FALSE(Store::WithID(lootbox)->hasReceipt);
  EXPECT_TRUE(Store::WithID(noAds)->hasReceipt) << "a non-consumable stays owned";
  EXPECT_TRUE(FakeStore::IsOwned(noAds));
}

TEST_F(FakeStoreTest, RestoreAnswersLaterAsScripted) {
  Start();
  std::vector<std::string> answers;
  auto record = [&](bool ok, std::string m) { answers.push_back((ok ? "ok " : "failed ") + m); };
  Store::RestoreTransactions(record);
  // Scripted after the first request, yet that request also answers "no account": the result is
  // taken when the answer is given, not when it is asked for.
  FakeStore::SetRestoreResult(false, "no account");
  world.Step();
  EXPECT_TRUE(answers.empty());
  world.RunSeconds(0.6);
  Store::RestoreTransactions(record);
  world.RunSeconds(0.6);
  EXPECT_EQ(answers, (std::vector<std::string>{"failed no account", "failed no account"}));
  EXPECT_EQ(FakeStore::RestoresAsked(), 2);
}

TEST_F(FakeStoreTest, AForgottenListenerHearsNothing) {
  Start();
  Store::InitiatePurchase(lootbox);
  // The purchase is already under way, so this shows that removal also silences answers to earlier
  // requests. Unscripted purchases are otherwise delivered within the second waited below.
  Store::RemoveListener(&listener);
  world.RunSeconds(1.0);
  EXPECT_TRUE(listener.lines.empty());
}

}  // namespace
