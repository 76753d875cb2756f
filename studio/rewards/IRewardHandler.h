#pragma once
// Pays the studio packages' one-time rewards (the cross-promotion's install reward, the
// community invite's join reward). The currencies live above the studio packages, so the game
// implements this and hands it to each package (HalvoraCrossPromoManager::SetRewardHandler,
// HalvoraDiscordManager::SetRewardHandler).
//
// A package marks a reward received only after PayOnce has answered Paid or AlreadyPaid, so a
// reward is never lost for want of a handler; the handler keeps its own record of what it paid,
// saved together with the credit, so a reward whose "received" mark never reached the disk (a
// kill, a failed write) is not paid a second time.
#include <string>

namespace Wexlor::HalvoraExternals {

enum class RewardPayment : int {
  /// Nothing was credited (no currency service yet, a failed write): the reward is still owed.
  NotPaid = 0,
  /// Credited now.
  Paid = 1,
  /// Credited by an earlier call (in this run or an earlier one); nothing more was credited.
  AlreadyPaid = 2,
};

class IRewardHandler {
 public:
  virtual ~IRewardHandler() = default;
  /// Credits `reward` soft currency for `rewardId` unless that id has been paid before.
  virtual RewardPayment PayOnce(const std::string& rewardId, int reward) = 0;
};

}  // namespace Wexlor::HalvoraExternals
