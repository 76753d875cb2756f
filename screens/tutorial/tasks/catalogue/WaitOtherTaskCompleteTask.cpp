/*
 * Checks the saved record first and subscribes to completion announcements only when the task is
 * not in it.
 */
#include "screens/tutorial/tasks/catalogue/WaitOtherTaskCompleteTask.h"

#include "screens/tutorial/tasks/TaskController.h"

namespace Core::TaskSystem::Tasks {

void WaitOtherTaskCompleteTask::StartTask() {
  // Needed because a task finished before this one started may not be announced again.
  if (::Core::TaskSystem::TaskController::HasSavedTask(taskControllerID, taskSaveID)) {
    OnComplete(this);
    return;
  }
  waiting = ::Core::TaskSystem::TaskController::OnTaskCompleted.Subscribe(
      [this](const std::string& id) { OnTaskCompleted(id); });
}

void WaitOtherTaskCompleteTask::OnTaskCompleted(const std::string& id) {
  // Copied first: the announcing controller's string may not outlive a chain that moves on.
  const std::string heard = id;
  // Other ids are ignored and the wait goes on. The subscription is not dropped here but in
  // CompleteTask.
  if (heard == taskSaveID) OnComplete(this);
}

void WaitOtherTaskCompleteTask::CompleteTask() { waiting.Reset(); }

void WaitOtherTaskCompleteTask::CompleteTaskImmediately() {}

// The handler captures this, so the subscription must not outlive the task.
void WaitOtherTaskCompleteTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
