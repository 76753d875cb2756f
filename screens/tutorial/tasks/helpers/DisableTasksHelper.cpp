/*
 * Asks the assigned condition and, when it holds, clears the controller's isWork flag.
 */
#include "screens/tutorial/tasks/helpers/DisableTasksHelper.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "screens/tutorial/tasks/TaskController.h"

namespace Core::TaskSystem::Helpers {

void DisableTasksHelper::Execute(TaskController& taskController) {
  TasksHelperCondition* c = condition.Get();
  if (c == nullptr) {
    engine::Debug::LogError("Something wrong: DisableTasksHelper on '" + gameObject()->name +
                            "' has no condition; the chain is left on.");
    return;
  }
  // The flag is only ever cleared: a false condition does not turn on a chain that is already off.
  if (c->IsComplete()) taskController.isWork = false;
}

}  // namespace Core::TaskSystem::Helpers
