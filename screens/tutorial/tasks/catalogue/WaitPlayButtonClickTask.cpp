#include "screens/tutorial/tasks/catalogue/WaitPlayButtonClickTask.h"

#include "screens/menu/MenuUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitPlayButtonClickTask::StartTask() { Listen(); }

void WaitPlayButtonClickTask::Listen() { waiting = ::Core::MainMenu::MenuUIProvider::PlayButtonClicked.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitPlayButtonClickTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitPlayButtonClickTask::CompleteTask() { waiting.Reset(); }

void WaitPlayButtonClickTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitPlayButtonClickTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
