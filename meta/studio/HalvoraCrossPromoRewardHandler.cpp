/*
 * Holds the cross-promotion manager's reward slot while enabled and passes each payout on to the
 * one-time reward ledger under the manager's place.
 */
#include "meta/studio/HalvoraCrossPromoRewardHandler.h"

#include "meta/studio/OneTimeRewards.h"
#include "studio/crosspromo/HalvoraCrossPromoManager.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

void HalvoraCrossPromoRewardHandler::OnEnable() { HalvoraCrossPromoManager::SetRewardHandler(this); }

void HalvoraCrossPromoRewardHandler::OnDisable() {
  // Another handler may have taken the slot since; clearing it unchecked would unregister that
  // one.
  if (HalvoraCrossPromoManager::RewardHandler() == this) HalvoraCrossPromoManager::SetRewardHandler(nullptr);
}

RewardPayment HalvoraCrossPromoRewardHandler::PayOnce(const std::string& rewardId, int reward) {
  return Meta::OneTimeRewards::Pay(rewardId, reward, HalvoraCrossPromoManager::RewardPlace);
}

}  // namespace Wexlor::HalvoraExternals::CrossPromo
