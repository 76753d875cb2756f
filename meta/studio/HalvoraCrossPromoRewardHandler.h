#pragma once
// Credits the cross-promotion's install reward, once per promoted app, in soft currency through
// the place "currency_cross_promo" (see Meta::OneTimeRewards). While it is enabled it is the
// cross-promotion's reward handler; it sits on the cross-promotion manager's object template.
#include <string_view>

#include "platform/engine/Component.h"
#include "studio/rewards/IRewardHandler.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromoRewardHandler : public engine::Behaviour, public IRewardHandler {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.CrossPromo.HalvoraCrossPromoRewardHandler";

  void OnEnable() override;
  void OnDisable() override;
  RewardPayment PayOnce(const std::string& rewardId, int reward) override;

  template <class V>
  void Fields(V&) {}
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo
