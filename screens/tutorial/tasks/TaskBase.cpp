/*
 * Decides whether a task may start by collecting its unmet requirements.
 */
#include "screens/tutorial/tasks/TaskBase.h"

namespace Core::TaskSystem {

bool TaskBase::IsPossibleToStartTask(std::vector<TaskRequirement*>& uncompletedRequirements) {
  uncompletedRequirements.clear();
  for (const auto& ref : requirementsToStartTask) {
    TaskRequirement* r = ref.Get();
    // Empty references do not block, so a task without requirements can start.
    if (r != nullptr && !r->IsRequirementCompleted()) uncompletedRequirements.push_back(r);
  }
  return uncompletedRequirements.empty();
}

}  // namespace Core::TaskSystem
