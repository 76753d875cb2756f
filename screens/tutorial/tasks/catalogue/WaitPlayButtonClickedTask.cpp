#include "screens/tutorial/tasks/catalogue/WaitPlayButtonClickedTask.h"

#include "screens/menu/MenuUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitPlayButtonClickedTask::StartTask() { Listen(); }

void WaitPlayButtonClickedTask::Listen() { waiting = ::Core::MainMenu::MenuUIProvider::PlayButtonClicked.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitPlayButtonClickedTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitPlayButtonClickedTask::CompleteTask() { waiting.Reset(); }

void WaitPlayButtonClickedTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitPlayButtonClickedTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
