#pragma once
// The store behind Store on this desktop build: a catalogue of prices, the account's purchases,
// and scripted answers, recording what the game asked for.
//
// Default behaviour (after Reset): the catalogue is content/settings/store.json
//   {"products":[{"id":"com.wexlor.chaincrawl.noads","price":4.99,"currency":"USD"}, ...]}
// (a product configured by the game but missing there is unavailable); initialisation succeeds
// 0.1 s after Initialize; every purchase succeeds 0.5 s after it is asked for; a restore
// succeeds 0.5 s after it is asked for. All times are the engine's real (unscaled) time; due
// answers are delivered at the input step of the frame, never in the frame that asked.
//
// Outcomes of a purchase (SetOutcome, per product; the default is Success):
//   Success  delivered through ProcessPurchase with a new transaction id "FAKE.<n>";
//   Cancel   OnPurchaseFailed with UserCancelled;
//   Fail     OnPurchaseFailed with the scripted reason;
//   Pending  the payment waits (a deferred payment): nothing is delivered until CompletePending,
//            which delivers it like a success;
//   NoAnswer the store never answers.
// A delivered purchase the listener answers Complete is confirmed at once; one answered Pending
// stays unconfirmed until ConfirmPendingPurchase. Every unconfirmed purchase is delivered again
// after the next successful initialisation. A non-consumable stays owned (with its receipt) once
// delivered; buying it again fails with DuplicateTransaction.
//
// Relaunch (a world reset) forgets the listener and the initialisation and drops answers still
// due; the catalogue, the account (owned and unconfirmed purchases) and the scripts stay, so a
// test can restart the game over the same account.
#include <optional>
#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace engine::store {

enum class PurchaseOutcome : int { Success = 0, Cancel = 1, Fail = 2, Pending = 3, NoAnswer = 4 };

struct StoreCatalogueEntry {
  std::string id;
  double price = 0;
  std::string currency = "USD";

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("price", price);
    v("currency", currency);
  }
};

struct FakeStoreSettings {
  float initLatency = 0.1f;
  float purchaseLatency = 0.5f;
  float restoreLatency = 0.5f;
  /// Failures reach the detailed listener operation (with a message); otherwise the one with a
  /// reason only.
  bool detailedFailures = true;
};

/// A purchase the store has delivered and not yet seen confirmed.
struct StoreDelivery {
  std::string productId;
  std::string transactionId;
};

class FakeStore {
 public:
  /// Back to the default behaviour: the shipped catalogue, an empty account, default scripts,
  /// nothing recorded, not initialised.
  static void Reset();
  /// What a relaunch of the game does to the store (see the top of this file).
  static void Relaunch();
  /// Delivers the answers that are due (called at the input step of every frame).
  static void Tick();

  // Scripting.
  static FakeStoreSettings& Settings();
  static void SetCatalogue(std::vector<StoreCatalogueEntry> entries);
  static void SetPrice(const std::string& id, double price, const std::string& currency);
  /// Initialisation fails with this reason (and, when `message` is not empty, a message); nullopt
  /// lets it succeed.
  static void SetInitFailure(std::optional<InitializationFailureReason> reason, std::string message = {});
  static void SetOutcome(const std::string& id, PurchaseOutcome outcome,
                         PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined);
  /// Delivers the waiting payment of the product (outcome Pending); false when none waits.
  static bool CompletePending(const std::string& id);
  /// The account owns the non-consumable (bought on another device or before a reinstall).
  static void SetOwned(const std::string& id, bool owned = true);
  static void SetRestoreResult(bool success, std::string message = {});

  // Records.
  static const std::vector<std::string>& PurchasesAsked();
  /// Transaction ids confirmed, in order.
  static const std::vector<std::string>& Confirmations();
  static std::vector<StoreDelivery> Unconfirmed();
  static bool IsOwned(const std::string& id);
  static int RestoresAsked();
};

}  // namespace engine::store
