#pragma once
// Purchase analytics: every store purchase becomes the event "iap" (or "iap_restore" when its
// transaction was reported before) and, for products with an attribution event token, a
// purchase event of the attribution SDK unless the publisher's server forwards it.
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace HalvoraSpace {

/// What the store reports of one purchase.
struct HalvoraPurchase {
  std::string productId;
  /// The localized price.
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string transactionId;
};

/// The context of "iap" and "iap_restore".
struct HalvoraIAPRecord {
  std::string product_id;
  std::string currency;
  double price = 0;
  std::string transaction_id;
  bool send_to_adjust = false;
  std::string event_token;
  /// Kept for the layout; always empty: the attribution app token is not sent with events.
  std::string app_token;

  template <class V>
  void Fields(V& v) {
    v("product_id", product_id);
    v("currency", currency);
    v("price", price);
    v("transaction_id", transaction_id);
    v("send_to_adjust", send_to_adjust);
    v("event_token", event_token);
    v("app_token", app_token);
  }
};

class HalvoraIAPManager {
 public:
  /// Reports one purchase once the SDK is initialized.
  static engine::Routine PurchaseRoutine(HalvoraPurchase purchase);
  /// The attribution event token of a product: the part after the colon of the first entry
  /// "product:token" whose product is exactly `productId`; "" when there is none.
  static std::string GetEventIdFromProductId(const std::string& productId,
                                             const std::vector<std::string>& adjustIapTokens);
  /// Records a transaction id; true when it was not recorded before (by exact id). A list that
  /// cannot be written sends "iap_save_error" and still answers true.
  static bool NewIAPTransaction(const std::string& iapTransactionID);
  /// The publisher's server forwards purchases to the attribution service.
  static bool SendToAdjustIapEventFromServer();

  static constexpr const char* HALVORA_IAP_TRANSACTIONS = "halvora_iap_transactions";
  static constexpr const char* SEPARATOR = " : ";
};

}  // namespace HalvoraSpace
