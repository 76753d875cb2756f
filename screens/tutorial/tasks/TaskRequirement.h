#pragma once
// A condition a task waits for before it may start. The game ships no concrete requirement, so
// every task's list is empty at run time and a task starts as soon as it becomes current; the
// controller still honours requirements a chain carries (they complete through OnComplete).
#include <functional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Core::TaskSystem {

class TaskRequirement : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.TaskRequirement";

  /// Attaches `handler` to the requirement's completion; resetting the subscription detaches it.
  virtual engine::Subscription SubscribeOnComplete(std::function<void(TaskRequirement*)> handler) = 0;
  virtual bool IsRequirementCompleted() = 0;

  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::TaskSystem
