/*
 * Turns a delivered store purchase into calls on ShopService and answers whether it may count as
 * granted. GrantPurchase tries the two one-time packs first, guarded by flags in the preferences,
 * then the saved list of transaction ids, then the lootbox and legendary tables. Answering false
 * leaves the purchase owed. ShopService must be running before anything can be granted.
 */
#include "meta/shop/ShopPurchaseGrants.h"

#include <algorithm>

#include "core/saves/SaveLoadSystem.h"
#include "core/services/Service.h"
#include "meta/RecordChecks.h"
#include "meta/shop/ShopService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"
#include "publisher_sdk/Halvora.h"
#include "studio/iap/IAPController.h"

using Infrastructure::Services::Service;
using Wexlor::Features::IAPs::IAPController;

void ShopPurchaseGrants::OnServiceCreated() {
  // Loaded before the handler is registered, so that a delivery finds the ids granted in earlier
  // runs.
  saveData = Meta::LoadRecord<SaveData>(saveID);
  IAPController::SetGrantHandler(this);
  if (engine::Prefs::GetInt(ShopService::NoAdsPurchasedKey, 0) == 1 && !HalvoraSpace::Halvora::noAds()) {
    engine::Debug::Log("ShopPurchaseGrants: the no-ads pack was bought; ads are switched off again.");
    HalvoraSpace::Halvora::NoAds();
  }
}

void ShopPurchaseGrants::OnServiceDestroyed() {
  // Clears the handler only while it is still this one, so a service that registered later keeps
  // its place.
  if (IAPController::GrantHandler() == this) IAPController::SetGrantHandler(nullptr);
}

bool ShopPurchaseGrants::Same(const IAPProductSO* a, const IAPProductSO& b) {
  // Two separate records with one androidId count as the same product; an unset product matches
  // nothing.
  return a != nullptr && (a == &b || a->androidId == b.androidId);
}

const ShopPurchaseGrants::LootboxProduct* ShopPurchaseGrants::Find(const std::vector<LootboxProduct>& list,
                                                                  const IAPProductSO& product) const {
  for (const LootboxProduct& p : list)
    if (Same(p.product, product)) return &p;
  return nullptr;
}

bool ShopPurchaseGrants::IsTransactionGranted(const std::string& transactionId) const {
  const auto& granted = saveData.grantedTransactions;
  // An empty id cannot identify a purchase, so it never counts as granted and is not recorded
  // either.
  return !transactionId.empty() && std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

bool ShopPurchaseGrants::IsGranted(const IAPProductSO& product) const {
  if (Same(noAdsProduct, product)) return engine::Prefs::GetInt(ShopService::NoAdsPurchasedKey, 0) == 1;
  if (Same(noRvProduct, product)) return engine::Prefs::GetInt(ShopService::NoRvPurchasedKey, 0) == 1;
  // Lootboxes and legendary packs can be bought repeatedly, so they answer false here whatever was
  // granted.
  return false;
}

bool ShopPurchaseGrants::GrantPurchase(const IAPProductSO& product, const std::string& transactionId) {
  if (!Service::Has<ShopService>()) {
    engine::Debug::LogWarning("ShopPurchaseGrants: the shop is not running; " + product.androidId + " stays owed.");
    return false;
  }
  ShopService& shop = Service::Get<ShopService>();
  // Each pack grants at most once per install (its flag); a second delivery answers granted.
  if (Same(noAdsProduct, product)) {
    shop.GrantNoAdsPack();
    return true;
  }
  if (Same(noRvProduct, product)) {
    shop.GrantNoRvPack();
    return true;
  }
  if (IsTransactionGranted(transactionId)) {
    engine::Debug::Log("ShopPurchaseGrants: the purchase " + transactionId + " was granted before; nothing more is granted.");
    return true;
  }
  const LootboxProduct* lootbox = Find(lootboxProducts, product);
  const LootboxProduct* pack = lootbox == nullptr ? Find(legendaryPacks, product) : nullptr;
  const LootboxProduct* entry = lootbox != nullptr ? lootbox : pack;
  // Checked before the id is recorded: a refused product leaves no trace, and a later delivery can
  // still grant it.
  if (entry == nullptr || entry->dropGenerator == nullptr) {
    engine::Debug::LogError("ShopPurchaseGrants: the product " + product.androidId +
                            " grants nothing in this game (no drop generator); it stays owed.");
    return false;
  }
  // Recorded before the credit: a kill in between leaves it granted, never granted twice.
  if (!transactionId.empty()) {
    saveData.grantedTransactions.push_back(transactionId);
    Core::Infrastructure::Saves::SaveLoadSystem::Save(saveID, saveData, true);
  }
  if (lootbox != nullptr) shop.GrantLootbox(entry->lootboxType, *entry->dropGenerator);
  else shop.GrantLegendaryPack(entry->lootboxType, *entry->dropGenerator);
  return true;
}
