#pragma once
// The game's only door to the store: lives on the persistent object "[IAPController]" made by
// Initialize (a start-up step after the first scene), starts the store with the products of the
// product database, and offers static operations (price text, purchase, ownership, restore) whose
// results come back as static events. Every static operation needs the store initialised
// (Initialized, or after OnServiceInitialized); before that it logs an error and answers nothing.
//
// A delivered purchase (ProcessPurchase), in order:
//   1. the grant handler grants it (IPurchaseGrantHandler: once per transaction, saved before
//      anything is credited);
//   2. OnProductPurchased(product) is raised, then the purchase goes to the publisher's purchase
//      analytics;
//   3. a non-consumable answers Complete and, one frame later, the overlay shows "Purchase was
//      successful!" with the product's name; a consumable answers Pending and, 1 s of game time
//      later, is confirmed to the store (only when it was granted) and the overlay shows the same.
// A consumable that could not be granted (no handler yet) is left unconfirmed: the store delivers
// it again at the next launch. A purchase of a store id that is not in the database is logged,
// raises OnProductPurchased with no product and is left unconfirmed.
//
// When the store is initialised, and after a successful restore, every owned non-consumable of
// the database is granted through the handler (granted once per install), so ownership comes
// back on a fresh install without any screen open.
//
// `restoringPurchases` is set by a restore that found owned products (their purchases then show
// no success text of their own) and cleared when the next purchase is started.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/store/Store.h"
#include "studio/iap/IAPProductDatabaseSO.h"
#include "studio/iap/IAPProductSO.h"
#include "studio/iap/IPurchaseGrantHandler.h"

namespace Wexlor::Features::IAPs {

class IAPController : public engine::Behaviour, public engine::store::IStoreListener {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Features.IAPs.IAPController";
  static constexpr const char* ObjectName = "[IAPController]";

  IAPProductDatabaseSO* productDatabase = nullptr;
  bool restoringPurchases = false;

  static IAPController* Instance() { return instance.Get(); }
  static bool Initialized() { return initialized; }
  static inline engine::Event<const IAPProductSO*> OnProductPurchased;
  static inline engine::Event<const IAPProductSO*> OnProductPurchaseFailed;
  static inline engine::Event<> OnServiceInitialized;

  /// Who grants purchases (the game sets it when its services start); may be null.
  static void SetGrantHandler(IPurchaseGrantHandler* handler) { grantHandler = handler; }
  static IPurchaseGrantHandler* GrantHandler() { return grantHandler; }

  /// Makes "[IAPController]" with the controller, kept across scene loads.
  static void Initialize();
  /// Forgets the static state of a run (world reset).
  static void ResetStatics();

  static std::optional<engine::store::Product> GetProductById(const std::string& productId);
  /// "4.99 USD": the price with two decimals and a point, a blank, the ISO currency code; "" when
  /// the store has no such product.
  static std::string GetProductCost(const std::string& productId);
  static void InitiatePurchase(const std::string& productId);
  static bool IsSubscribedTo(const std::string& productId);
  static bool HasNonConsumableProduct(const std::string& productId);
  static void RestorePurchases();
  /// The database product with that store id, or null.
  static const IAPProductSO* FindProduct(const std::string& productId);

  void Awake() override;
  void OnDestroy() override;

  // The store's listener.
  void OnPurchaseFailed(const engine::store::Product& product,
                        const engine::store::PurchaseFailureDescription& failureDescription) override;
  void OnInitializeFailed(engine::store::InitializationFailureReason error) override;
  void OnInitializeFailed(engine::store::InitializationFailureReason error, const std::string& message) override;
  engine::store::PurchaseProcessingResult ProcessPurchase(const engine::store::Product& purchased) override;
  void OnPurchaseFailed(const engine::store::Product& product, engine::store::PurchaseFailureReason failureReason) override;
  void OnInitialized() override;

  void OnRestore(bool success, const std::string& message);

  template <class V>
  void Fields(V& v) {
    v("productDatabase", productDatabase);
  }

 private:
  engine::Routine InitAsync();
  void LoadProductDatabase();
  void InitializePurchasing();
  void GrantOwnedNonConsumables();
  engine::Routine HideProcessNextFrame(std::string names);
  engine::Routine ConfirmConsumable(std::string productId, std::string names, bool granted);
  static IAPController* Require(std::string_view operation);

  static inline engine::Ref<IAPController> instance;
  static inline bool initialized = false;
  static inline IPurchaseGrantHandler* grantHandler = nullptr;
};

}  // namespace Wexlor::Features::IAPs
