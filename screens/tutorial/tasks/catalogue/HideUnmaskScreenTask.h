#pragma once
// Hides the tutorial spotlight and completes at once, before its hide animation ends (a
// WaitUnmaskScreenHideTask waits for that end). Nothing to replay of its own.
// Main thread; no time base.
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class HideUnmaskScreenTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Tasks.HideUnmaskScreenTask";

  engine::Event<::Core::TaskSystem::TaskBase*> OnComplete;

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
  }

 private:
  // Nothing of its own at run time.
};

}  // namespace Core::TaskSystem::Tasks
