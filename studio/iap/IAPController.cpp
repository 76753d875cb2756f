/*
 * Carries purchases from store start-up to confirmation. Initialize creates the object, whose
 * Awake starts a routine that loads the product database and hands its ids to the store; the store
 * then answers through the listener methods. Operations that ask the store pass through Require
 * first, and the results of a purchase or a restore arrive later in those callbacks, which grant
 * products, raise the events and close the overlay. restoringPurchases links the two sides: the
 * restore and purchase calls write it, and the delayed success texts read it.
 */
#include "studio/iap/IAPController.h"

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "publisher_sdk/Halvora.h"
#include "studio/iap/IAPProcessUIHelper.h"

namespace Wexlor::Features::IAPs {

using engine::Debug;
using engine::store::PurchaseProcessingResult;
using engine::store::Store;

void IAPController::Initialize() {
  engine::GameObject* object = engine::GameObject::Create(ObjectName);
  object->AddComponent<IAPController>();
  engine::DontDestroyOnLoad(object);
}

// Subscribers and the grant handler go together with the flag, so both have to be registered again
// after a reset. A controller object that still exists is not destroyed here; only the reference
// to it is dropped.
void IAPController::ResetStatics() {
  instance.Reset();
  initialized = false;
  grantHandler = nullptr;
  OnProductPurchased.Clear();
  OnProductPurchaseFailed.Clear();
  OnServiceInitialized.Clear();
}

// Guards the operations that ask the store. Both tests are needed: the initialized flag is static
// and OnDestroy does not clear it, so it alone does not prove that a controller is alive.
IAPController* IAPController::Require(std::string_view operation) {
  IAPController* c = Instance();
  if (c == nullptr || !initialized) {
    Debug::LogError(fmt::format("In-App Purchasing - {}: the store is not initialized yet.", operation));
    return nullptr;
  }
  return c;
}

// Linear search by the Android id; if two entries share an id, the first in database order wins.
// It skips Require, so it also works before the store has answered, and it passes over null
// entries in the asset.
const IAPProductSO* IAPController::FindProduct(const std::string& productId) {
  IAPController* c = Instance();
  if (c == nullptr || c->productDatabase == nullptr) return nullptr;
  for (const IAPProductSO* p : c->productDatabase->Products())
    if (p != nullptr && p->androidId == productId) return p;
  return nullptr;
}

// ---- Static operations ----

std::optional<engine::store::Product> IAPController::GetProductById(const std::string& productId) {
  if (Require("GetProductById") == nullptr) return std::nullopt;
  Debug::Log("In-App Purchasing - GetProductById - Product: " + productId);
  return Store::WithID(productId);
}

std::string IAPController::GetProductCost(const std::string& productId) {
  std::optional<engine::store::Product> product = GetProductById(productId);
  // An uninitialised store and an unknown product both arrive here as an empty optional. Otherwise
  // a price of 5 with the code EUR becomes "5.00 EUR".
  if (!product) return {};
  // fmt formats without the locale: always a point, no grouping.
  return fmt::format("{:.2f} {}", product->localizedPrice, product->isoCurrencyCode);
}

void IAPController::InitiatePurchase(const std::string& productId) {
  IAPController* c = Require("InitiatePurchase");
  if (c == nullptr) return;
  Debug::Log("In-App Purchasing InitiatePurchase - Product: " + productId);
  // A restore's names were shown already; this purchase shows its own result.
  c->restoringPurchases = false;
  // The overlay goes up before the store is asked, so that an answer arriving during the call
  // finds it showing and its result text is not overwritten by this one.
  IAPProcessUIHelper::ShowProcess("Processing In App Purchase...");
  Store::InitiatePurchase(productId);
}

bool IAPController::IsSubscribedTo(const std::string& productId) {
  if (Require("IsSubscribedTo") == nullptr) return false;
  std::optional<engine::store::Product> product = Store::WithID(productId);
  bool subscribed = false;
  // The store is asked about the subscription only when there is a receipt, and an empty answer
  // from it counts as not subscribed.
  if (product && product->hasReceipt) subscribed = Store::IsSubscribed(productId).value_or(false);
  Debug::Log(fmt::format("In-App Purchasing - IsSubscribedTo: {0} - Product: {1}", subscribed, productId));
  return subscribed;
}

bool IAPController::HasNonConsumableProduct(const std::string& productId) {
  // Editor builds report no ownership at all, so a successful restore there collects no names and
  // ends with "Nothing to restore!".
  if constexpr (engine::Application::isEditor()) return false;
  if (Require("HasNonConsumableProduct") == nullptr) return false;
  std::optional<engine::store::Product> product = Store::WithID(productId);
  Debug::Log(fmt::format("In-App Purchasing - HasNonConsumableProduct: {0} - Product: {1}",
                         product ? product->definition.id : std::string("null"), productId));
  return product && product->hasReceipt;
}

void IAPController::RestorePurchases() {
  IAPController* c = Require("RestorePurchases");
  if (c == nullptr) return;
  Debug::Log("In-App Purchasing - Restore");
  IAPProcessUIHelper::ShowProcess("Restoring In App Purchases...");
  // The store may answer after this object has been destroyed. The callback therefore captures a
  // Ref and tests it, where a raw pointer would dangle.
  engine::Ref<IAPController> self = c;
  Store::RestoreTransactions([self](bool success, std::string message) {
    if (IAPController* alive = self.Get()) alive->OnRestore(success, message);
  });
}

// ---- Lifecycle ----

void IAPController::Awake() {
  // Set before the routine starts: InitAsync has no wait of its own, so the store can answer
  // early, and FindProduct reaches the database through Instance().
  instance = this;
  engine::StartRoutine(InitAsync(), this);
}

// The store was given a raw pointer to this listener, so it has to be withdrawn before the object
// goes. The static reference is cleared only if it still names this object, which leaves a newer
// controller registered.
void IAPController::OnDestroy() {
  Store::RemoveListener(this);
  if (instance.Get() == this) instance.Reset();
}

engine::Routine IAPController::InitAsync() {
  Debug::Log("In-App Purchasing - Initializing engine services (environment: production)");
  // The desktop build has no vendor services to start: the store follows at once.
  LoadProductDatabase();
  // Must follow the database load, because the list of products for the store is built from it.
  InitializePurchasing();
  co_return;
}

void IAPController::LoadProductDatabase() {
  // A database that is already assigned, for example through Fields, is kept and not loaded again.
  if (productDatabase != nullptr) return;
  productDatabase = engine::ContentLoader::Load<IAPProductDatabaseSO>(IAPProductDatabaseSO::ResourcePath);
  if (productDatabase == nullptr)
    Debug::LogError(std::string("In-App Purchasing - no product database at ") + IAPProductDatabaseSO::ResourcePath +
                    "; the store sells nothing.");
}

void IAPController::InitializePurchasing() {
  Debug::Log("In-App Purchasing - InitializePurchasing");
  std::vector<engine::store::ProductDefinition> products;
  // Without a database the store is still initialised, with an empty list. The order of the
  // database is kept and null entries are dropped.
  if (productDatabase != nullptr)
    for (const IAPProductSO* p : productDatabase->Products())
      if (p != nullptr) products.push_back({p->androidId, p->type});
  Store::Initialize(this, std::move(products));
}

// ---- The store's answers ----

void IAPController::OnInitialized() {
  Debug::Log("In-App Purchasing - OnInitialized");
  // Raised before the grants and the event, so that subscribers can call the operations guarded by
  // Require from inside their handlers.
  initialized = true;
  // Before the event: offers that start on it find ownership granted already.
  GrantOwnedNonConsumables();
  if (OnServiceInitialized.HasSubscribers()) OnServiceInitialized();
}

// Both failure overloads only log. The initialized flag is not raised, so guarded operations keep
// logging their error and answering nothing.
void IAPController::OnInitializeFailed(engine::store::InitializationFailureReason error) {
  Debug::Log(fmt::format("In-App Purchasing - OnInitializeFailed: {0}", engine::store::InitializationFailureReasonName(error)));
}

void IAPController::OnInitializeFailed(engine::store::InitializationFailureReason error, const std::string& message) {
  Debug::Log(fmt::format("In-App Purchasing - OnInitializeFailed: {0} \nMessage: {1}",
                         engine::store::InitializationFailureReasonName(error), message));
}

// Does nothing without a handler, so one has to be set before the store reports ready for the
// start-up pass to have an effect. Consumables are left out: an unconfirmed one comes back through
// ProcessPurchase instead. The IsGranted test makes repeated passes harmless, since a product
// already in place is skipped.
void IAPController::GrantOwnedNonConsumables() {
  if (grantHandler == nullptr || productDatabase == nullptr) return;
  for (const IAPProductSO* p : productDatabase->Products()) {
    if (p == nullptr || p->type != engine::store::ProductType::NonConsumable) continue;
    std::optional<engine::store::Product> product = Store::WithID(p->androidId);
    if (!product || !product->hasReceipt || grantHandler->IsGranted(*p)) continue;
    Debug::Log("In-App Purchasing - restoring the owned product " + p->androidId);
    grantHandler->GrantPurchase(*p, product->transactionID);
  }
}

PurchaseProcessingResult IAPController::ProcessPurchase(const engine::store::Product& purchased) {
  const std::string& id = purchased.definition.id;
  Debug::Log("In-App Purchasing - ProcessPurchase - Product: " + id);
  std::string names;
  const IAPProductSO* product = FindProduct(id);
  if (product != nullptr) names += product->name + "\n";

  // Granted first (and saved), so that nothing the listeners below do can lose it.
  bool granted = false;
  if (product != nullptr) {
    if (grantHandler != nullptr) granted = grantHandler->GrantPurchase(*product, purchased.transactionID);
    else Debug::LogWarning("In-App Purchasing - no grant handler yet; " + id + " stays owed until the next launch.");
  }

  // Raised whatever the outcome of the grant, which is not passed on. The product can be null, so
  // a listener has to test the pointer before using it.
  if (OnProductPurchased.HasSubscribers()) OnProductPurchased(product);
  HalvoraSpace::Halvora::SendIAP({id, purchased.localizedPrice, purchased.isoCurrencyCode, purchased.transactionID}, true);

  if (product == nullptr) {
    Debug::LogError("In-App Purchasing - ProcessPurchase: " + id +
                    " is not in the product database; the purchase is left unconfirmed.");
    IAPProcessUIHelper::HideProcess("Purchase failed! Reason: unknown product");
    return PurchaseProcessingResult::Pending;
  }
  switch (product->type) {
    case engine::store::ProductType::NonConsumable:
      engine::StartRoutine(HideProcessNextFrame(names), this);
      return PurchaseProcessingResult::Complete;
    case engine::store::ProductType::Consumable:
      engine::StartRoutine(ConfirmConsumable(id, names, granted), this);
      return PurchaseProcessingResult::Pending;
    default:
      Debug::LogError("In-App Purchasing - ProcessPurchase: " + id +
                      " has a product type the game does not sell; the purchase is left unconfirmed.");
      IAPProcessUIHelper::HideProcess("Purchase failed! Reason: unsupported product");
      return PurchaseProcessingResult::Pending;
  }
}

// Takes the names by value, because ProcessPurchase has returned and its locals are gone when this
// resumes. The flag is read after the wait, so a restore that sets it in the meantime still
// suppresses this text.
engine::Routine IAPController::HideProcessNextFrame(std::string names) {
  co_await engine::NextFrame();
  if (!restoringPurchases) IAPProcessUIHelper::HideProcess(fmt::format("Purchase was successful!\n{0}", names));
}

// The granted argument is the handler's answer at delivery and is not asked for again after the
// wait. Confirmation depends on it alone; restoringPurchases silences only the overlay text, so a
// consumable delivered around a restore is still confirmed.
engine::Routine IAPController::ConfirmConsumable(std::string productId, std::string names, bool granted) {
  co_await engine::WaitForSeconds(1);
  if (granted) {
    Store::ConfirmPendingPurchase(productId);
  } else {
    Debug::LogWarning("In-App Purchasing - " + productId + " was not granted; it is not confirmed to the store.");
  }
  co_await engine::NextFrame();
  if (restoringPurchases) co_return;
  if (granted) IAPProcessUIHelper::HideProcess(fmt::format("Purchase was successful!\n{0}", names));
  else IAPProcessUIHelper::HideProcess("Purchase is pending! It will be delivered at the next start.");
}

void IAPController::OnPurchaseFailed(const engine::store::Product& product,
                                     const engine::store::PurchaseFailureDescription& failureDescription) {
  const std::string& id = product.definition.id;
  Debug::Log(fmt::format("In-App Purchasing - OnPurchaseFailed - Product: {0}, PurchaseFailureDescription: {1}", id,
                         failureDescription.message));
  // An id outside the database raises no event, but the overlay is closed in either case, so a
  // failed purchase does not leave it covering the screen.
  if (const IAPProductSO* p = FindProduct(id); p != nullptr && OnProductPurchaseFailed.HasSubscribers())
    OnProductPurchaseFailed(p);
  IAPProcessUIHelper::HideProcess("Purchase failed! Reason: " + failureDescription.message);
}

// Takes the same path as the other overload, with the name of the enum value in place of a
// message.
void IAPController::OnPurchaseFailed(const engine::store::Product& product, engine::store::PurchaseFailureReason failureReason) {
  const std::string& id = product.definition.id;
  const std::string_view reason = engine::store::PurchaseFailureReasonName(failureReason);
  Debug::Log(fmt::format("In-App Purchasing - OnPurchaseFailed - Product: {0}, PurchaseFailureReason: {1}", id, reason));
  if (const IAPProductSO* p = FindProduct(id); p != nullptr && OnProductPurchaseFailed.HasSubscribers())
    OnProductPurchaseFailed(p);
  IAPProcessUIHelper::HideProcess(fmt::format("Purchase failed! Reason: {0}", reason));
}

void IAPController::OnRestore(bool success, const std::string& message) {
  Debug::Log(fmt::format("In-App Purchasing - OnRestore : {0}, Message: {1}", success, message));
  if (!success) {
    IAPProcessUIHelper::HideProcess("Restore failed! Reason:" + message);
    return;
  }
  // Grants come before the list of names. The list follows receipts and not new grants, so a
  // product granted long ago is named too: owning A and B gives the headline followed by A and B
  // on lines of their own.
  GrantOwnedNonConsumables();
  std::string names;
  if (productDatabase != nullptr)
    for (const IAPProductSO* p : productDatabase->Products())
      if (p != nullptr && HasNonConsumableProduct(p->androidId)) names += p->name + "\n";
  if (names.empty()) {
    restoringPurchases = false;
    IAPProcessUIHelper::HideProcess("Nothing to restore!");
  } else {
    restoringPurchases = true;
    IAPProcessUIHelper::HideProcess(fmt::format("Restore was successful!\n{0}", names));
  }
}

}  // namespace Wexlor::Features::IAPs
