#include "screens/tutorial/tasks/catalogue/WaitTalentsTabShowTask.h"

#include "screens/menu/MenuUIProvider.h"
#include "screens/talents/TalentsScreen.h"

namespace Core::TaskSystem::Tasks {

void WaitTalentsTabShowTask::StartTask() {
  // The state may hold already: then the task is done before StartTask returns.
  if (dynamic_cast<::Core::MainMenu::Talents::TalentsScreen*>(::Core::MainMenu::MenuUIProvider::CurrentTab()) != nullptr) {
    OnComplete(this);
    return;
  }
  Listen();
}

void WaitTalentsTabShowTask::Listen() { waiting = ::Core::MainMenu::MenuUIProvider::TalentsTabShow.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitTalentsTabShowTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitTalentsTabShowTask::CompleteTask() { waiting.Reset(); }

void WaitTalentsTabShowTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitTalentsTabShowTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
