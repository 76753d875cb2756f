#pragma once
// Pays the studio packages' one-time rewards in soft currency, each reward id once for the life
// of the install. The credit (the "consumables_data" record) and the record that the id was paid
// (the preference "studio_reward_paid:<id>" = 1) are written together in one store commit, so a
// process killed at any moment keeps both or neither: a reward is never paid twice and never
// marked paid without its credit.
#include <string>

#include "studio/rewards/IRewardHandler.h"

namespace Meta {

class OneTimeRewards {
 public:
  static constexpr const char* PaidKeyPrefix = "studio_reward_paid:";

  /// Credits `reward` of soft currency through `place` unless `rewardId` was paid before.
  /// NotPaid (with a warning) while the currency service is not registered or the write failed;
  /// a reward of 0 or less credits nothing and counts as paid (a negative one is logged).
  static Wexlor::HalvoraExternals::RewardPayment Pay(const std::string& rewardId, int reward,
                                                      const std::string& place);
  static bool IsPaid(const std::string& rewardId);
};

}  // namespace Meta
