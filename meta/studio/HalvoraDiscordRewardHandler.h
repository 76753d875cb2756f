#pragma once
// Credits the community invite's join reward, once, in soft currency through the place
// "currency_income_discord" (see Meta::OneTimeRewards). While it is enabled it is the invite's
// reward handler; it sits on the invite manager's object template.
#include <string_view>

#include "platform/engine/Component.h"
#include "studio/rewards/IRewardHandler.h"

namespace Wexlor::HalvoraExternals::Discord {

class HalvoraDiscordRewardHandler : public engine::Behaviour, public IRewardHandler {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.Discord.HalvoraDiscordRewardHandler";

  void OnEnable() override;
  void OnDisable() override;
  RewardPayment PayOnce(const std::string& rewardId, int reward) override;

  template <class V>
  void Fields(V&) {}
};

}  // namespace Wexlor::HalvoraExternals::Discord
