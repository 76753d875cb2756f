/*
 * Holds the invite manager's reward slot while enabled and passes each payout on to the one-time
 * reward ledger under the manager's place.
 */
#include "meta/studio/HalvoraDiscordRewardHandler.h"

#include "meta/studio/OneTimeRewards.h"
#include "studio/discord/HalvoraDiscordManager.h"

namespace Wexlor::HalvoraExternals::Discord {

void HalvoraDiscordRewardHandler::OnEnable() { HalvoraDiscordManager::SetRewardHandler(this); }

void HalvoraDiscordRewardHandler::OnDisable() {
  // Gives up the slot only while it is still this object's, so a later handler stays registered.
  if (HalvoraDiscordManager::RewardHandler() == this) HalvoraDiscordManager::SetRewardHandler(nullptr);
}

RewardPayment HalvoraDiscordRewardHandler::PayOnce(const std::string& rewardId, int reward) {
  return Meta::OneTimeRewards::Pay(rewardId, reward, HalvoraDiscordManager::RewardPlace);
}

}  // namespace Wexlor::HalvoraExternals::Discord
