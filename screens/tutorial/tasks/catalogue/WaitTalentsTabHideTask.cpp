#include "screens/tutorial/tasks/catalogue/WaitTalentsTabHideTask.h"

#include "screens/menu/MenuUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitTalentsTabHideTask::StartTask() { Listen(); }

void WaitTalentsTabHideTask::Listen() { waiting = ::Core::MainMenu::MenuUIProvider::TalentsTabHide.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitTalentsTabHideTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitTalentsTabHideTask::CompleteTask() { waiting.Reset(); }

void WaitTalentsTabHideTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitTalentsTabHideTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
