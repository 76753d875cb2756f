#pragma once
// The store's in-app purchase service as the game uses it: initialise with the game's product
// configuration (store ids and types) and a listener, then ask for products (localized price,
// ISO currency code, receipt), purchase, confirm pending purchases and restore. Every outcome
// arrives on the main thread, through the listener or the restore callback, in a later frame than
// the request.
//
// On this desktop build the store behind the service is FakeStore (FakeStore.h): its catalogue of
// prices comes from content/settings/store.json, and a test or the host scripts its answers.
//
// Purchases the listener answers Pending stay unconfirmed until ConfirmPendingPurchase; the store
// delivers every unconfirmed purchase again at the next initialisation (a relaunch), as a real
// store does.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::store {

enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason : int { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
/// The reason's name, e.g. "PurchasingUnavailable".
std::string_view InitializationFailureReasonName(InitializationFailureReason reason);

enum class PurchaseFailureReason : int {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};
/// The reason's name, e.g. "UserCancelled".
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

enum class PurchaseProcessingResult : int { Complete = 0, Pending = 1 };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// A product of the configuration as the store knows it.
struct Product {
  ProductDefinition definition;
  /// The price in the player's currency, e.g. 4.99.
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  /// A purchase of it is owned (a non-consumable) or delivered and not yet confirmed.
  bool hasReceipt = false;
  std::string receipt;
  /// The transaction of the receipt ("" without one).
  std::string transactionID;
};

struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

/// Receives the store's answers. The store calls ProcessPurchase for every purchase it delivers
/// (a new one, or one still unconfirmed at initialisation).
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason error, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) = 0;
};

class Store {
 public:
  /// Starts the store with the game's products; the answer comes through `listener`. A second
  /// call while one runs or after success replaces the listener and starts again.
  static void Initialize(IStoreListener* listener, std::vector<ProductDefinition> products);
  /// Forgets `listener` (its owner is gone): nothing more is delivered to it.
  static void RemoveListener(IStoreListener* listener);
  static bool IsInitialized();
  /// The configured product with that store id; nullopt when the store has no such product.
  static std::optional<Product> WithID(const std::string& id);
  static std::vector<Product> All();
  /// Asks the store to buy the product; the outcome comes through the listener.
  static void InitiatePurchase(const std::string& id);
  /// Confirms the oldest unconfirmed purchase of the product (a consumable's receipt then goes).
  static void ConfirmPendingPurchase(const std::string& id);
  /// Restores the account's purchases; `callback(success, message)` in a later frame. Owned
  /// non-consumables carry their receipts once the store is initialised.
  static void RestoreTransactions(std::function<void(bool, std::string)> callback);
  /// Whether a subscription product is subscribed: nullopt when the store cannot tell.
  static std::optional<bool> IsSubscribed(const std::string& id);
};

}  // namespace engine::store
