#pragma once
// Grants what a store purchase buys. The currencies, the inventory and the shop live above the
// studio packages, so the game implements this and hands it to the purchase controller
// (IAPController::SetGrantHandler).
//
// The controller asks for the grant of every purchase the store delivers before it tells the
// rest of the game (OnProductPurchased), and confirms a consumable to the store only once the
// handler has answered that it is granted: a purchase delivered while no offer is on screen, or
// again after a kill, is granted by the handler exactly once, and one the handler could not grant
// stays unconfirmed, so the store delivers it again at the next launch.
#include <string>

namespace Wexlor::Features::IAPs {

class IAPProductSO;

class IPurchaseGrantHandler {
 public:
  virtual ~IPurchaseGrantHandler() = default;
  /// Grants `product` for the store transaction `transactionId` unless that transaction (or, for
  /// a non-consumable, the product) was granted before. True when it is granted, now or before;
  /// false when nothing could be granted (it stays owed).
  virtual bool GrantPurchase(const IAPProductSO& product, const std::string& transactionId) = 0;
  /// Whether the non-consumable's grant is in place on this install.
  virtual bool IsGranted(const IAPProductSO& product) const = 0;
};

}  // namespace Wexlor::Features::IAPs
