/*
 * Completes at once when the level test already passes; otherwise it listens to the talent service
 * and repeats the test at each event until it passes.
 */
#include "screens/tutorial/tasks/catalogue/WaitTalentsAvailableTask.h"

#include "meta/talents/TalentService.h"
#include "screens/tutorial/tasks/catalogue/TaskLevelTest.h"

namespace Core::TaskSystem::Tasks {

bool WaitTalentsAvailableTask::Holds() { return IsLevelReached(::TalentService::Remote().availableAfterLevel); }

void WaitTalentsAvailableTask::StartTask() {
  if (Holds()) {
    OnComplete(this);
    return;
  }
  waiting = ::TalentService::OnAvailable.Subscribe([this] { OnEvent(); });
}

void WaitTalentsAvailableTask::OnEvent() {
  if (!Holds()) return;  // keeps waiting
  // Released before OnComplete is raised, so a handler that raises the event again does not
  // complete this task twice.
  waiting.Reset();
  OnComplete(this);
}

void WaitTalentsAvailableTask::CompleteTask() { waiting.Reset(); }

void WaitTalentsAvailableTask::CompleteTaskImmediately() {}

void WaitTalentsAvailableTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
