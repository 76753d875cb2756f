#pragma once
// Marks tasks of its chain complete because other tasks of the chain were recorded: for each
// pair in order, when `completedTask` is recorded, `taskToComplete` is recorded too (a later
// pair sees what earlier pairs added). The record is a set, so a pair already applied changes
// nothing at the next launch.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "screens/tutorial/tasks/ITaskControllerHelper.h"

namespace Core::TaskSystem::Helpers {

class LinkTasksHelper : public engine::Behaviour, public ITaskControllerHelper {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Helpers.LinkTasksHelper";

  struct LinkedTasks {
    std::string completedTask;
    std::string taskToComplete;
    template <class V>
    void Fields(V& v) {
      v("completedTask", completedTask);
      v("taskToComplete", taskToComplete);
    }
  };

  std::vector<LinkedTasks> linkedTasks;

  void Execute(TaskController& taskController) override;

  template <class V>
  void Fields(V& v) {
    v("linkedTasks", linkedTasks);
  }
};

}  // namespace Core::TaskSystem::Helpers
