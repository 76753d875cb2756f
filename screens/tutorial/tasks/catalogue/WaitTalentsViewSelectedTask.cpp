/*
 * StartTask and CompleteTaskImmediately share Listen, which finds the view through FirstView and
 * subscribes to its selection; the event then drops the subscription and raises OnComplete. Only
 * StartTask completes the task when the view is missing.
 */
#include "screens/tutorial/tasks/catalogue/WaitTalentsViewSelectedTask.h"

#include "screens/menu/MenuUIProvider.h"
#include "screens/talents/TalentsScreen.h"
#include "platform/engine/Debug.h"

namespace Core::TaskSystem::Tasks {

::Core::MainMenu::Talents::TalentView* WaitTalentsViewSelectedTask::FirstView() {
  auto* tab = dynamic_cast<::Core::MainMenu::Talents::TalentsScreen*>(::Core::MainMenu::MenuUIProvider::TalentsTab());
  // The emptiness test must come before front(), which needs at least one bar; a destroyed tab
  // counts as absent too.
  if (tab == nullptr || tab->IsDestroyed() || tab->Bars().empty()) return nullptr;
  ::Core::MainMenu::Talents::TalentBar* bar = tab->Bars().front().Get();
  return bar == nullptr ? nullptr : bar->GetTalentView();
}

void WaitTalentsViewSelectedTask::StartTask() {
  if (FirstView() == nullptr) {
    engine::Debug::LogError("Something wrong: WaitTalentsViewSelectedTask: the talents tab or its first talent does not exist; the step is skipped.");
    OnComplete(this);
    return;
  }
  // False because the missing view was reported above; Listen looks the view up again by itself.
  Listen(false);
}

void WaitTalentsViewSelectedTask::Listen(bool reportMissing) {
  ::Core::MainMenu::Talents::TalentView* view = FirstView();
  if (view == nullptr) {
    if (reportMissing)
      engine::Debug::LogError("Something wrong: WaitTalentsViewSelectedTask: the talents tab or its first talent does not exist.");
    return;
  }
  waiting = view->OnSelected.Subscribe([this](auto&&...) { OnEvent(); });
}

void WaitTalentsViewSelectedTask::OnEvent() {
  // Dropped before completing, as a handler of OnComplete may start another task that selects the
  // view.
  waiting.Reset();
  OnComplete(this);
}

void WaitTalentsViewSelectedTask::CompleteTask() { waiting.Reset(); }

void WaitTalentsViewSelectedTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen(true);
}

void WaitTalentsViewSelectedTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
