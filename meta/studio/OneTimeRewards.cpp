#include "meta/studio/OneTimeRewards.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/services/Service.h"
#include "meta/currencies/ResourcesData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"

namespace Meta {

using Infrastructure::Services::Service;
using Wexlor::HalvoraExternals::RewardPayment;

bool OneTimeRewards::IsPaid(const std::string& rewardId) {
  return engine::Prefs::GetInt(PaidKeyPrefix + rewardId, 0) == 1;
}

RewardPayment OneTimeRewards::Pay(const std::string& rewardId, int reward, const std::string& place) {
  const std::string key = PaidKeyPrefix + rewardId;
  if (IsPaid(rewardId)) return RewardPayment::AlreadyPaid;
  if (reward <= 0) {
    if (reward < 0) {
      engine::Debug::LogError(fmt::format("Something wrong: the reward {} for {} is negative; nothing is credited.",
                                          reward, rewardId));
    }
    engine::Prefs::SetInt(key, 1);
    return IsPaid(rewardId) ? RewardPayment::Paid : RewardPayment::NotPaid;
  }
  if (!Service::Has<ResourcesData>()) {
    engine::Debug::LogWarning("The reward for " + rewardId + " waits for the currencies to be ready.");
    return RewardPayment::NotPaid;
  }
  ResourcesData& resources = Service::Get<ResourcesData>();
  const float before = resources.GetValue(ConsumableType::SoftCurrency);
  bool written = false;
  try {
    // The credit's save and the paid mark are committed as one. A credit the service refused or
    // a mark that did not land throws, which drops both.
    written = engine::Prefs::WriteTogether([&] {
      resources.Add(ConsumableType::SoftCurrency, static_cast<float>(reward), place);
      if (resources.GetValue(ConsumableType::SoftCurrency) == before) throw std::runtime_error("the credit was refused");
      engine::Prefs::SetInt(key, 1);
      if (!IsPaid(rewardId)) throw std::runtime_error("the paid mark could not be written");
    });
  } catch (const std::exception& e) {
    engine::Debug::LogError(fmt::format("The reward for {} was not credited ({}).", rewardId, e.what()));
    written = false;
  }
  if (!written) {
    // The balance in memory may hold a credit that the store dropped: read it back.
    resources.Load();
    return RewardPayment::NotPaid;
  }
  return RewardPayment::Paid;
}

}  // namespace Meta
