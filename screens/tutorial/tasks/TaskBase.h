#pragma once
// One step of a tutorial chain (a TaskController holds the ordered list). The controller calls,
// all on the main thread and synchronously:
//   Init()                      once on every task of the chain, in order, before anything else;
//   CompleteTaskImmediately()   on each task before the resume point, right after the Init()s:
//                               re-applies the lasting effect of its start when its flag allows;
//   StartTask()                 once on the current task; the task raises its OnComplete(this)
//                               when done, possibly before StartTask() returns;
//   CompleteTask()              right after the controller heard OnComplete: the task detaches
//                               its own listeners;
//   ManualOnDestroy()           on every task when the controller goes: listeners detached.
// Every concrete task declares its own OnComplete event and hands it out through
// SubscribeOnComplete; the subscription the controller keeps detaches it when reset.
//
// requirementsToStartTask and disableSaves are content; a task with disableSaves is announced
// when it completes but its id is not recorded.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "screens/tutorial/tasks/TaskRequirement.h"

namespace Core::TaskSystem {

class TaskBase : public engine::Behaviour {
 public:
  std::vector<engine::Ref<TaskRequirement>> requirementsToStartTask;
  bool disableSaves = false;

  virtual engine::Subscription SubscribeOnComplete(std::function<void(TaskBase*)> handler) = 0;
  virtual void Init() = 0;
  virtual void StartTask() = 0;
  virtual void CompleteTask() = 0;
  virtual void CompleteTaskImmediately() = 0;
  virtual void ManualOnDestroy() = 0;

  /// True when no requirement is open; `uncompletedRequirements` gets the open ones, in list
  /// order (a requirement that no longer exists counts as complete).
  bool IsPossibleToStartTask(std::vector<TaskRequirement*>& uncompletedRequirements);

  /// A short name for log lines: the object's name and the task's type.
  virtual std::string_view TaskTypeName() const = 0;

  template <class V>
  void Fields(V& v) {
    v("requirementsToStartTask", requirementsToStartTask);
    v("disableSaves", disableSaves);
  }
};

}  // namespace Core::TaskSystem
