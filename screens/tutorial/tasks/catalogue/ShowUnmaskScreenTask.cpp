/*
 * Start and replay share ShowSpotlight, but only StartTask raises OnComplete, so a replay does not
 * report the task as done a second time.
 */
#include "screens/tutorial/tasks/catalogue/ShowUnmaskScreenTask.h"

#include "screens/tutorial/unmask/UnmaskUIProvider.h"

namespace Core::TaskSystem::Tasks {

void ShowUnmaskScreenTask::StartTask() {
  ShowSpotlight();
  OnComplete(this);
}

void ShowUnmaskScreenTask::ShowSpotlight() { ::Core::UnmaskUIProvider::Show(settings); }

void ShowUnmaskScreenTask::CompleteTask() {}

void ShowUnmaskScreenTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) ShowSpotlight();
}

void ShowUnmaskScreenTask::ManualOnDestroy() {}

}  // namespace Core::TaskSystem::Tasks
