/*
 * Reads the target talent's cost, compares it with the held amount of that currency and adds what
 * is lacking before reporting completion.
 */
#include "screens/tutorial/tasks/catalogue/TalentsAddResourcesToBuyTask.h"

#include "meta/talents/TalentService.h"
#include "meta/currencies/ResourcesData.h"
#include "core/services/Service.h"
#include "platform/engine/Debug.h"

namespace Core::TaskSystem::Tasks {

void TalentsAddResourcesToBuyTask::StartTask() {
  Act(false);
  OnComplete(this);
}

void TalentsAddResourcesToBuyTask::Act(bool replay) {
  (void)replay;
  // Guards the cost lookup below; StartTask still completes after this return.
  if (::TalentService::Data() == nullptr) {
    engine::Debug::LogError("Something wrong: TalentsAddResourcesToBuyTask: there is no talent to buy; nothing is added.");
    return;
  }
  const Consumable cost = ::TalentService::GetTalentCost(::TalentService::TargetTalentIndex());
  ResourcesData& resources = ::Infrastructure::Services::Service::Get<ResourcesData>();
  const float held = resources.GetValue(cost.type);
  // Only the shortfall is added: with a cost of 100 and 30 held, 70 is added; with 100 or more
  // held, nothing is.
  if (held < cost.value) resources.Add(cost.type, cost.value - held, "currency_income_tutorial");
}

void TalentsAddResourcesToBuyTask::CompleteTask() {}

// Empty, so a replay never adds currency.
void TalentsAddResourcesToBuyTask::CompleteTaskImmediately() {
}

void TalentsAddResourcesToBuyTask::ManualOnDestroy() {}

}  // namespace Core::TaskSystem::Tasks
