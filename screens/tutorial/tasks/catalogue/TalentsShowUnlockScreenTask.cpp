/*
 * Asks the menu UI to show the talents unlock screen and completes in the same call, without
 * waiting for the player; a replay asks again but raises no OnComplete.
 */
#include "screens/tutorial/tasks/catalogue/TalentsShowUnlockScreenTask.h"

#include "screens/menu/MenuUIProvider.h"

namespace Core::TaskSystem::Tasks {

void TalentsShowUnlockScreenTask::StartTask() {
  Act(false);
  OnComplete(this);
}

void TalentsShowUnlockScreenTask::Act(bool replay) {
  (void)replay;
  ::Core::MainMenu::MenuUIProvider::ShowTalentsUnlock();
}

void TalentsShowUnlockScreenTask::CompleteTask() {}

void TalentsShowUnlockScreenTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Act(true);
}

void TalentsShowUnlockScreenTask::ManualOnDestroy() {}

}  // namespace Core::TaskSystem::Tasks
