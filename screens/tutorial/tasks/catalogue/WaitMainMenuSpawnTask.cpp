#include "screens/tutorial/tasks/catalogue/WaitMainMenuSpawnTask.h"

#include "screens/menu/MenuUIProvider.h"

void WaitMainMenuSpawnTask::StartTask() {
  // The state may hold already: then the task is done before StartTask returns.
  if (static_cast<bool>(::Core::MainMenu::MenuUIProvider::mainMenu)) {
    OnComplete(this);
    return;
  }
  Listen();
}

void WaitMainMenuSpawnTask::Listen() { waiting = ::Core::MainMenu::MenuUIProvider::OnMenuShow.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitMainMenuSpawnTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitMainMenuSpawnTask::CompleteTask() { waiting.Reset(); }

void WaitMainMenuSpawnTask::CompleteTaskImmediately() {}

void WaitMainMenuSpawnTask::ManualOnDestroy() { waiting.Reset(); }
