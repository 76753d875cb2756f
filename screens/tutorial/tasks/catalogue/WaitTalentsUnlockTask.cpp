#include "screens/tutorial/tasks/catalogue/WaitTalentsUnlockTask.h"

#include "screens/menu/MenuUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitTalentsUnlockTask::StartTask() { Listen(); }

void WaitTalentsUnlockTask::Listen() { waiting = ::Core::MainMenu::MenuUIProvider::TalentsUnlocked.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitTalentsUnlockTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitTalentsUnlockTask::CompleteTask() { waiting.Reset(); }

void WaitTalentsUnlockTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitTalentsUnlockTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
