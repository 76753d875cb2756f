/*
 * Reports store purchases to analytics and, where needed, to the attribution SDK. PurchaseRoutine
 * looks up the product's event token, then asks NewIAPTransaction whether the transaction id is
 * already in the list kept in Prefs. A known id ends in "iap_restore"; a new one is sent as "iap"
 * and may go on to the attribution SDK.
 */
#include "publisher_sdk/HalvoraIAPManager.h"

#include <stdexcept>

#include "platform/attribution/Attribution.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Prefs.h"
#include "publisher_sdk/HalvoraManager.h"
#include "publisher_sdk/HalvoraRemoteConfig.h"

namespace HalvoraSpace {

namespace {

// Empty pieces are kept and the text after the last separator is always added, so a text without
// the separator comes back as a single part.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::string HalvoraIAPManager::GetEventIdFromProductId(const std::string& productId,
                                                       const std::vector<std::string>& adjustIapTokens) {
  for (const std::string& entry : adjustIapTokens) {
    const std::vector<std::string> parts = Split(entry, ":");
    // Exactly two parts are required: "gems:abc" matches the product "gems", while "gems:abc:x"
    // splits into three and is skipped.
    if (parts.size() == 2 && parts[0] == productId) return parts[1];
  }
  return "";
}

bool HalvoraIAPManager::NewIAPTransaction(const std::string& iapTransactionID) {
  if (iapTransactionID.empty()) {
    engine::Debug::LogError("[IAP] A purchase without a transaction id cannot be told apart from others: "
                            "reported as new, not recorded.");
    return true;
  }
  try {
    std::string list = iapTransactionID;
    if (engine::Prefs::HasKey(HALVORA_IAP_TRANSACTIONS)) {
      const std::string stored = engine::Prefs::GetString(HALVORA_IAP_TRANSACTIONS);
      for (const std::string& id : Split(stored, SEPARATOR)) {
        if (id == iapTransactionID) return false;
      }
      // Ids are joined by SEPARATOR and compared whole: "A1 : B" plus "A" becomes "A1 : B : A",
      // since "A" equals neither stored id.
      list = stored + SEPARATOR + iapTransactionID;
    }
    engine::Prefs::SetString(HALVORA_IAP_TRANSACTIONS, list);
    engine::Prefs::Save();
    // Reading the list back catches a write that failed without throwing. The handler below then
    // answers true, so a storage failure does not turn a purchase into a restore.
    if (engine::Prefs::GetString(HALVORA_IAP_TRANSACTIONS) != list) {
      throw std::runtime_error("the transaction list could not be written");
    }
    return true;
  } catch (const std::exception& e) {
    HalvoraManager::SendEvent("iap_save_error", e.what());
    return true;
  }
}

bool HalvoraIAPManager::SendToAdjustIapEventFromServer() {
  return HalvoraRemoteConfig::gameInternalSettings.s2s_adjust_iap_events;
}

engine::Routine HalvoraIAPManager::PurchaseRoutine(HalvoraPurchase purchase) {
  if (!HalvoraManager::initialized) co_await engine::WaitUntil([] { return HalvoraManager::initialized; });
  const std::string eventToken =
      GetEventIdFromProductId(purchase.productId, HalvoraRemoteConfig::gameSettings.adjust_iap_tokens);
  HalvoraIAPRecord record;
  record.product_id = purchase.productId;
  record.currency = purchase.isoCurrencyCode;
  record.price = purchase.localizedPrice;
  record.transaction_id = purchase.transactionId;
  record.event_token = eventToken;

  if (!NewIAPTransaction(purchase.transactionId)) {
    HalvoraManager::SendEvent("iap_restore", engine::Json::ToJson(record));
    co_return;
  }
  // Stored in the record before "iap" is sent, so the event says which side reports the purchase
  // to the attribution service.
  const bool viaServer = SendToAdjustIapEventFromServer();
  record.send_to_adjust = viaServer;
  HalvoraManager::SendEvent("iap", engine::Json::ToJson(record));
  if (eventToken.empty()) {
    HalvoraManager::SendEvent("error_adjust_token", "");
    co_return;
  }
  // The server forwards the purchase in this case; tracking it here too would report it twice.
  if (viaServer) co_return;
  engine::attribution::AttributionEvent event;
  event.token = eventToken;
  event.revenue = purchase.localizedPrice;
  event.currency = purchase.isoCurrencyCode;
  event.transactionId = purchase.transactionId;
  engine::attribution::Attribution::TrackEvent(event);
}

}  // namespace HalvoraSpace
