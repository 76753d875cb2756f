/*
 * Asks the provider to hide the spotlight, then reports completion in the same call.
 */
#include "screens/tutorial/tasks/catalogue/HideUnmaskScreenTask.h"

#include "screens/tutorial/unmask/UnmaskUIProvider.h"

namespace Core::TaskSystem::Tasks {

void HideUnmaskScreenTask::StartTask() {
  ::Core::UnmaskUIProvider::Hide();
  // The controller may start the next task inside this call.
  OnComplete(this);
}

void HideUnmaskScreenTask::CompleteTask() {}

void HideUnmaskScreenTask::CompleteTaskImmediately() {}

void HideUnmaskScreenTask::ManualOnDestroy() {}

}  // namespace Core::TaskSystem::Tasks
