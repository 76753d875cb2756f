#pragma once
// Holds when the shop' tutorial is switched off by the remote configuration (the service's
// remote isTutorialEnabled is false), so a DisableTasksHelper keeps the shop' chain from running.
#include <string_view>

#include "screens/tutorial/tasks/helpers/TasksHelperCondition.h"

namespace Core::TaskSystem::Tasks {

class ShopTutorialDisabledTasksHelperCondition : public Core::TaskSystem::Helpers::TasksHelperCondition {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Tasks.ShopTutorialDisabledTasksHelperCondition";

  bool IsComplete() override;

  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::TaskSystem::Tasks
