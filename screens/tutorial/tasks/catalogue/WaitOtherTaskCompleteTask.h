#pragma once
// Waits for a task of another chain: done at once when the record stored under
// taskControllerID holds taskSaveID, else when any controller announces taskSaveID through
// TaskController::OnTaskCompleted (ordinal equality). It keeps listening until CompleteTask or
// ManualOnDestroy, so an announcement heard after completion goes to nobody.
// Main thread; no time base.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitOtherTaskCompleteTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Tasks.WaitOtherTaskCompleteTask";

  engine::Event<::Core::TaskSystem::TaskBase*> OnComplete;
  std::string taskControllerID;
  std::string taskSaveID;

  engine::Subscription SubscribeOnComplete(std::function<void(::Core::TaskSystem::TaskBase*)> handler) override {
    return OnComplete.Subscribe(std::move(handler));
  }
  void Init() override {}
  void StartTask() override;
  void CompleteTask() override;
  void CompleteTaskImmediately() override;
  void ManualOnDestroy() override;
  std::string_view TaskTypeName() const override { return TypeName; }

  template <class V>
  void Fields(V& v) {
    TaskBase::Fields(v);
    v("taskControllerID", taskControllerID);
    v("taskSaveID", taskSaveID);
  }

 private:
  void OnTaskCompleted(const std::string& id);

  engine::Subscription waiting;
};

}  // namespace Core::TaskSystem::Tasks
