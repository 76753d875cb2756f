#include "screens/tutorial/tasks/catalogue/WaitTalentsPurchaseTask.h"

#include "meta/talents/TalentService.h"

namespace Core::TaskSystem::Tasks {

void WaitTalentsPurchaseTask::StartTask() { Listen(); }

void WaitTalentsPurchaseTask::Listen() { waiting = ::TalentService::OnTalentPurchased.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitTalentsPurchaseTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitTalentsPurchaseTask::CompleteTask() { waiting.Reset(); }

void WaitTalentsPurchaseTask::CompleteTaskImmediately() {}

void WaitTalentsPurchaseTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
