#pragma once
// Switches its chain off (before any task is touched) when its condition holds, e.g. when the
// feature's tutorial is turned off by remote configuration. A helper without a condition logs
// an error and leaves the chain as it is.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "screens/tutorial/tasks/ITaskControllerHelper.h"
#include "screens/tutorial/tasks/helpers/TasksHelperCondition.h"

namespace Core::TaskSystem::Helpers {

class DisableTasksHelper : public engine::Behaviour, public ITaskControllerHelper {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Helpers.DisableTasksHelper";

  engine::Ref<TasksHelperCondition> condition;

  void Execute(TaskController& taskController) override;

  template <class V>
  void Fields(V& v) {
    v("condition", condition);
  }
};

}  // namespace Core::TaskSystem::Helpers
