/*
 * Looks up the talents tab through the menu, hands it isScrollEnabled and completes at once,
 * whether or not the tab was found.
 */
#include "screens/tutorial/tasks/catalogue/TalentsTabEnableScrollTask.h"

#include "screens/menu/MenuUIProvider.h"
#include "screens/talents/TalentsScreen.h"
#include "platform/engine/Debug.h"

namespace Core::TaskSystem::Tasks {

void TalentsTabEnableScrollTask::StartTask() {
  Act(false);
  OnComplete(this);
}

void TalentsTabEnableScrollTask::Act(bool replay) {
  // The cast gives null both when there is no tab and when the tab is not a TalentsScreen, so the
  // two cases share one error line.
  auto* tab = dynamic_cast<::Core::MainMenu::Talents::TalentsScreen*>(::Core::MainMenu::MenuUIProvider::TalentsTab());
  if (tab == nullptr) {
    engine::Debug::LogError(std::string("Something wrong: TalentsTabEnableScrollTask") + (replay ? " (replay)" : "") +
                            ": the talents tab does not exist; the scroll is left as it is.");
    return;
  }
  tab->EnableScroll(isScrollEnabled);
}

void TalentsTabEnableScrollTask::CompleteTask() {}

void TalentsTabEnableScrollTask::CompleteTaskImmediately() {
  // Replays the switch without raising OnComplete.
  if (useCompleteImmediately) Act(true);
}

void TalentsTabEnableScrollTask::ManualOnDestroy() {}

}  // namespace Core::TaskSystem::Tasks
