/*
 * Simulates an in-app purchase store in memory, with outcomes scripted by product id. Requests do
 * not answer at once: each answer is queued with a due time on the unscaled clock, and Tick runs
 * those that are due, so the listener and the restore callback are called from Tick and not from
 * inside the request. All of it shares one static state, part of which stands for the player's
 * account and outlives Relaunch, while the part belonging to the running game does not. A delivery
 * stays unconfirmed until the listener returns Complete or ConfirmPendingPurchase is called, and
 * is offered again after the next successful initialization.
 */
#include "platform/store/FakeStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Json.h"
#include "platform/engine/Time.h"

namespace engine::store {

namespace {

struct CatalogueFile {
  std::vector<StoreCatalogueEntry> products;

  template <class V>
  void Fields(V& v) {
    v("products", products);
  }
};

// The answer planned for one product's purchases. The defaults apply to a product without a
// script, so an unscripted purchase succeeds.
struct Script {
  PurchaseOutcome outcome = PurchaseOutcome::Success;
  PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined;
};

/// An answer due at `at` (real time).
struct Due {
  // Compared with Time::unscaledTimeAsDouble, so changing the game's time scale does not delay an
  // answer.
  double at = 0;
  enum Kind { Init, Deliver, Fail, Restore } kind = Init;
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  // Set for Restore answers; the other kinds leave it empty.
  std::function<void(bool, std::string)> restoreCallback;
};

struct State {
  FakeStoreSettings settings;
  std::vector<StoreCatalogueEntry> catalogue;
  std::optional<InitializationFailureReason> initFailure;
  std::string initFailureMessage;
  std::map<std::string, Script> scripts;
  bool restoreSuccess = true;
  std::string restoreMessage;

  // The account.
  std::set<std::string> owned;
  // Deliveries in the order they were made. Relaunch keeps them, which is how a purchase cut off
  // before its confirmation comes back.
  std::vector<StoreDelivery> unconfirmed;
  std::vector<std::string> waiting;  // product ids of payments waiting (Pending)
  // Numbers the transaction ids FAKE.1, FAKE.2 and so on; it starts over on Reset but not on
  // Relaunch, so ids stay unique among the account's deliveries.
  int nextTransaction = 1;

  // The running game.
  IStoreListener* listener = nullptr;
  std::vector<ProductDefinition> configured;
  bool initialized = false;
  std::deque<Due> due;
  // Products with a purchase answer queued in `due`; a second purchase of one is refused
  // meanwhile. Relaunch clears both together, since an id left here without its answer would block
  // the product for good.
  std::set<std::string> inFlight;

  // Records.
  std::vector<std::string> asked;
  std::vector<std::string> confirmations;
  int restores = 0;
};

// The state is built on first use and stays at one address: Reset assigns over it, so references
// to it remain valid.
State& S() {
  static State s;
  return s;
}

std::vector<StoreCatalogueEntry> ShippedCatalogue() {
  std::string file = ContentLoader::Root() + "/settings/store.json";
  std::optional<std::string> text = Files::ReadText(file);
  CatalogueFile parsed;
  if (!text) {
    Debug::LogError("Store: no catalogue at " + file + "; the store sells nothing.");
    return {};
  }
  Json::Overlay(*text, parsed, "Store catalogue: ");
  return parsed.products;
}

// The pointer goes into the catalogue vector, so it must not be held across SetCatalogue, SetPrice
// or Reset.
const StoreCatalogueEntry* Entry(const std::string& id) {
  for (const StoreCatalogueEntry& e : S().catalogue)
    if (e.id == id) return &e;
  return nullptr;
}

const ProductDefinition* Configured(const std::string& id) {
  for (const ProductDefinition& d : S().configured)
    if (d.id == id) return &d;
  return nullptr;
}

// Builds a snapshot from the definition, the catalogue's price and the account. A product missing
// from the catalogue keeps the default price fields.
Product MakeProduct(const ProductDefinition& definition) {
  State& s = S();
  Product p;
  p.definition = definition;
  if (const StoreCatalogueEntry* e = Entry(definition.id)) {
    p.localizedPrice = e->price;
    p.isoCurrencyCode = e->currency;
  }
  // The latest unconfirmed delivery, else ownership, gives the receipt.
  for (auto it = s.unconfirmed.rbegin(); it != s.unconfirmed.rend(); ++it) {
    if (it->productId != definition.id) continue;
    p.hasReceipt = true;
    p.transactionID = it->transactionId;
    break;
  }
  // Owned products whose deliveries are all confirmed, or that SetOwned granted, have no
  // transaction on record, so an id is made from the product id.
  if (!p.hasReceipt && s.owned.count(definition.id) != 0) {
    p.hasReceipt = true;
    p.transactionID = "FAKE.owned." + definition.id;
  }
  // Doubled braces are fmt's escape for literal ones; transaction FAKE.3 gives
  // {"Store":"FakeStore","TransactionID":"FAKE.3"}.
  if (p.hasReceipt) p.receipt = fmt::format("{{\"Store\":\"FakeStore\",\"TransactionID\":\"{}\"}}", p.transactionID);
  return p;
}

// Lets a failure be reported for an id the game never configured: the product then carries the id
// and defaults otherwise.
Product ProductOrBare(const std::string& id) {
  if (const ProductDefinition* d = Configured(id)) return MakeProduct(*d);
  Product p;
  p.definition.id = id;
  return p;
}

void Schedule(Due d) { S().due.push_back(std::move(d)); }

double Now() { return Time::unscaledTimeAsDouble(); }

// Refusals are due now but still go through the queue, so the caller of InitiatePurchase gets back
// control before its listener hears of the failure.
void Fail(const std::string& id, PurchaseFailureReason reason) {
  Schedule({Now(), Due::Fail, id, reason, {}});
}

void Deliver(const StoreDelivery& delivery) {
  State& s = S();
  // With nobody to receive it the delivery is not lost: it remains in `unconfirmed`, and the Init
  // answer offers it again.
  if (s.listener == nullptr || !s.initialized) return;
  const ProductDefinition* d = Configured(delivery.productId);
  // A delivery left from before a relaunch may be for a product the game no longer configures; it
  // is still handed over, as a consumable.
  ProductDefinition definition = d != nullptr ? *d : ProductDefinition{delivery.productId, ProductType::Consumable};
  Product p = MakeProduct(definition);
  p.hasReceipt = true;
  p.transactionID = delivery.transactionId;
  PurchaseProcessingResult result = s.listener->ProcessPurchase(p);
  // Any other result leaves the delivery unconfirmed until ConfirmPendingPurchase.
  if (result == PurchaseProcessingResult::Complete) {
    // The listener may have confirmed it already; confirm what is still there.
    auto it = std::find_if(s.unconfirmed.begin(), s.unconfirmed.end(),
                           [&](const StoreDelivery& u) { return u.transactionId == delivery.transactionId; });
    if (it != s.unconfirmed.end()) {
      s.confirmations.push_back(it->transactionId);
      s.unconfirmed.erase(it);
    }
  }
}

void NewDelivery(const std::string& id) {
  State& s = S();
  s.inFlight.erase(id);
  StoreDelivery delivery{id, fmt::format("FAKE.{}", s.nextTransaction++)};
  // Recorded before the listener is called, so that a ConfirmPendingPurchase made inside
  // ProcessPurchase finds it.
  s.unconfirmed.push_back(delivery);
  const ProductDefinition* d = Configured(id);
  // Ownership comes with the payment and does not wait for confirmation. Consumables are never
  // recorded as owned here, so they can be bought again.
  if (d != nullptr && d->type != ProductType::Consumable) s.owned.insert(id);
  Deliver(delivery);
}

// Text for the detailed failure callback. Reasons without a case of their own, such as
// SignatureInvalid, get the general sentence.
std::string FailureMessage(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::UserCancelled: return "The purchase was cancelled.";
    case PurchaseFailureReason::PaymentDeclined: return "The payment was declined.";
    case PurchaseFailureReason::ProductUnavailable: return "The product is not available.";
    case PurchaseFailureReason::PurchasingUnavailable: return "Purchasing is not available.";
    case PurchaseFailureReason::ExistingPurchasePending: return "A purchase of this product is under way.";
    case PurchaseFailureReason::DuplicateTransaction: return "The product is owned already.";
    default: return "The purchase failed.";
  }
}

// Takes the answer by value, so it stays intact whatever the callbacks do to the queue.
void RunDue(Due d) {
  State& s = S();
  switch (d.kind) {
    case Due::Init: {
      if (s.listener == nullptr) return;
      // A scripted failure leaves `initialized` false, so later purchases are refused with
      // PurchasingUnavailable.
      if (s.initFailure) {
        if (s.initFailureMessage.empty()) s.listener->OnInitializeFailed(*s.initFailure);
        else s.listener->OnInitializeFailed(*s.initFailure, s.initFailureMessage);
        return;
      }
      // Set before the callback so that the listener can already query products and start
      // purchases from OnInitialized.
      s.initialized = true;
      s.listener->OnInitialized();
      // Purchases the game had not confirmed (a kill, a crash) come again.
      std::vector<StoreDelivery> again = s.unconfirmed;
      // Walks a copy because a completed delivery is erased from `unconfirmed`, which would upset
      // a loop over the vector itself.
      for (const StoreDelivery& u : again) Deliver(u);
      return;
    }
    case Due::Deliver: NewDelivery(d.productId); return;
    case Due::Fail: {
      s.inFlight.erase(d.productId);
      if (s.listener == nullptr) return;
      Product p = ProductOrBare(d.productId);
      if (s.settings.detailedFailures)
        s.listener->OnPurchaseFailed(p, PurchaseFailureDescription{d.productId, d.reason, FailureMessage(d.reason)});
      else
        s.listener->OnPurchaseFailed(p, d.reason);
      return;
    }
    // Reports the configured result only; ownership and deliveries are left as they are.
    case Due::Restore:
      if (d.restoreCallback) d.restoreCallback(s.restoreSuccess, s.restoreSuccess ? "" : s.restoreMessage);
      return;
  }
}

}  // namespace

std::string_view InitializationFailureReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  // Reached for a value without a case above.
  return "Unknown";
}

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

// ---- Store ----

void Store::Initialize(IStoreListener* listener, std::vector<ProductDefinition> products) {
  State& s = S();
  // Loads the shipped catalogue when none is set; an empty list given to SetCatalogue is therefore
  // replaced here as well.
  if (s.catalogue.empty()) s.catalogue = ShippedCatalogue();
  s.listener = listener;
  s.configured = std::move(products);
  // Queries return nothing and purchases are refused until Tick runs the Init answer. With the
  // clock at 10.0 and a latency of 0.5, that is the first Tick at 10.5 or later.
  s.initialized = false;
  Schedule({Now() + s.settings.initLatency, Due::Init, {}, {}, {}});
}

void Store::RemoveListener(IStoreListener* listener) {
  State& s = S();
  // A listener that has already been replaced cannot disconnect its successor.
  if (s.listener != listener) return;
  s.listener = nullptr;
  s.initialized = false;
}

bool Store::IsInitialized() { return S().initialized; }

std::optional<Product> Store::WithID(const std::string& id) {
  if (!S().initialized) return std::nullopt;
  const ProductDefinition* d = Configured(id);
  // A product must be both configured by the game and present in the catalogue to be sold; All and
  // InitiatePurchase apply the same rule.
  if (d == nullptr || Entry(id) == nullptr) return std::nullopt;
  return MakeProduct(*d);
}

std::vector<Product> Store::All() {
  std::vector<Product> all;
  if (!S().initialized) return all;
  for (const ProductDefinition& d : S().configured)
    if (Entry(d.id) != nullptr) all.push_back(MakeProduct(d));
  return all;
}

void Store::InitiatePurchase(const std::string& id) {
  State& s = S();
  // Recorded ahead of the checks, so refused requests count as asked too.
  s.asked.push_back(id);
  if (!s.initialized) return Fail(id, PurchaseFailureReason::PurchasingUnavailable);
  const ProductDefinition* d = Configured(id);
  if (d == nullptr || Entry(id) == nullptr) return Fail(id, PurchaseFailureReason::ProductUnavailable);
  // Covers both an answer already queued and a payment still waiting for CompletePending.
  if (s.inFlight.count(id) != 0 || std::count(s.waiting.begin(), s.waiting.end(), id) != 0)
    return Fail(id, PurchaseFailureReason::ExistingPurchasePending);
  if (d->type != ProductType::Consumable && s.owned.count(id) != 0)
    return Fail(id, PurchaseFailureReason::DuplicateTransaction);
  Script script;
  // The script is copied and not used up: it applies to each later purchase of the product until
  // SetOutcome replaces it or Reset clears it.
  if (auto it = s.scripts.find(id); it != s.scripts.end()) script = it->second;
  const double at = Now() + s.settings.purchaseLatency;
  switch (script.outcome) {
    case PurchaseOutcome::Success:
      s.inFlight.insert(id);
      Schedule({at, Due::Deliver, id, {}, {}});
      return;
    case PurchaseOutcome::Cancel:
      s.inFlight.insert(id);
      Schedule({at, Due::Fail, id, PurchaseFailureReason::UserCancelled, {}});
      return;
    case PurchaseOutcome::Fail:
      s.inFlight.insert(id);
      Schedule({at, Due::Fail, id, script.reason, {}});
      return;
    // Nothing is queued: the payment waits, even across a relaunch, until CompletePending.
    case PurchaseOutcome::Pending: s.waiting.push_back(id); return;
    // The product is marked neither in flight nor waiting, so asking again is not refused as a
    // pending purchase.
    case PurchaseOutcome::NoAnswer: return;
  }
}

void Store::ConfirmPendingPurchase(const std::string& id) {
  State& s = S();
  // Takes the oldest unconfirmed delivery of the product; if there are two, a second call confirms
  // the other.
  auto it = std::find_if(s.unconfirmed.begin(), s.unconfirmed.end(), [&](const StoreDelivery& u) { return u.productId == id; });
  if (it == s.unconfirmed.end()) {
    Debug::LogWarning("Store: ConfirmPendingPurchase for " + id + ", which has no unconfirmed purchase.");
    return;
  }
  s.confirmations.push_back(it->transactionId);
  s.unconfirmed.erase(it);
}

void Store::RestoreTransactions(std::function<void(bool, std::string)> callback) {
  State& s = S();
  ++s.restores;
  Schedule({Now() + s.settings.restoreLatency, Due::Restore, {}, {}, std::move(callback)});
}

// Does not depend on initialization, only on the configured list: nullopt means the id is not a
// configured subscription, false that it is one but not owned.
std::optional<bool> Store::IsSubscribed(const std::string& id) {
  const ProductDefinition* d = Configured(id);
  if (d == nullptr || d->type != ProductType::Subscription) return std::nullopt;
  return S().owned.count(id) != 0;
}

// ---- FakeStore ----

void FakeStore::Reset() {
  S() = State{};
  S().catalogue = ShippedCatalogue();
}

// Imitates closing and reopening the game. Queued answers are dropped, including paid purchases
// not yet delivered, while ownership, unconfirmed deliveries, waiting payments, scripts, settings
// and records stay. The game must call Initialize again.
void FakeStore::Relaunch() {
  State& s = S();
  s.listener = nullptr;
  s.configured.clear();
  s.initialized = false;
  s.due.clear();
  s.inFlight.clear();
}

void FakeStore::Tick() {
  State& s = S();
  // Answers due now, in the order they were asked for; an answer may ask for more (due later).
  const double now = Now();
  // Most frames nothing is due: return before building the two queues (a deque allocates even
  // when empty), so an idle store costs a frame no heap allocation.
  if (std::none_of(s.due.begin(), s.due.end(), [now](const Due& d) { return d.at <= now + 1e-9; })) return;
  std::deque<Due> later;
  std::deque<Due> ready;
  for (Due& d : s.due) (d.at <= now + 1e-9 ? ready : later).push_back(std::move(d));
  // The queue is put back before any answer runs, because callbacks may schedule more: those land
  // in `due` and wait for a later Tick instead of changing the queue being walked.
  s.due = std::move(later);
  for (Due& d : ready) RunDue(std::move(d));
}

// Latencies are read when a request is made, so changing them does not move answers already
// queued; detailedFailures is read when the failure is reported.
FakeStoreSettings& FakeStore::Settings() { return S().settings; }
void FakeStore::SetCatalogue(std::vector<StoreCatalogueEntry> entries) { S().catalogue = std::move(entries); }

void FakeStore::SetPrice(const std::string& id, double price, const std::string& currency) {
  State& s = S();
  for (StoreCatalogueEntry& e : s.catalogue)
    if (e.id == id) {
      e.price = price;
      e.currency = currency;
      return;
    }
  // An id not in the catalogue is added, which makes it purchasable once the game configures it.
  s.catalogue.push_back({id, price, currency});
}

void FakeStore::SetInitFailure(std::optional<InitializationFailureReason> reason, std::string message) {
  S().initFailure = reason;
  S().initFailureMessage = std::move(message);
}

void FakeStore::SetOutcome(const std::string& id, PurchaseOutcome outcome, PurchaseFailureReason reason) {
  S().scripts[id] = Script{outcome, reason};
}

bool FakeStore::CompletePending(const std::string& id) {
  State& s = S();
  auto it = std::find(s.waiting.begin(), s.waiting.end(), id);
  if (it == s.waiting.end()) return false;
  s.waiting.erase(it);
  // Moves from waiting to in flight, so the product stays blocked for new purchases until the next
  // Tick delivers it.
  s.inFlight.insert(id);
  Schedule({Now(), Due::Deliver, id, {}, {}});
  return true;
}

// Changes ownership alone: no delivery is made and the listener is not told.
void FakeStore::SetOwned(const std::string& id, bool owned) {
  if (owned) S().owned.insert(id);
  else S().owned.erase(id);
}

void FakeStore::SetRestoreResult(bool success, std::string message) {
  S().restoreSuccess = success;
  S().restoreMessage = std::move(message);
}

// This and Confirmations return the live lists, which grow with later calls and are emptied by
// Reset; Unconfirmed returns a copy.
const std::vector<std::string>& FakeStore::PurchasesAsked() { return S().asked; }
const std::vector<std::string>& FakeStore::Confirmations() { return S().confirmations; }
std::vector<StoreDelivery> FakeStore::Unconfirmed() { return S().unconfirmed; }
bool FakeStore::IsOwned(const std::string& id) { return S().owned.count(id) != 0; }
int FakeStore::RestoresAsked() { return S().restores; }

}  // namespace engine::store
