/*
 * Spreads recorded completion along the linked pairs.
 */
#include "screens/tutorial/tasks/helpers/LinkTasksHelper.h"

#include "screens/tutorial/tasks/TaskController.h"

namespace Core::TaskSystem::Helpers {

void LinkTasksHelper::Execute(TaskController& taskController) {
  // With A to B listed before B to C, a saved A completes C in the same pass.
  for (const LinkedTasks& pair : linkedTasks) {
    if (taskController.HasSavedTask(pair.completedTask)) taskController.AddCompletedTask(pair.taskToComplete);
  }
}

}  // namespace Core::TaskSystem::Helpers
