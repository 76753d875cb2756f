#pragma once
// Waits until the talents is available to the player: done at once when the saved level is past
// the feature's remote availableAfterLevel, else at the service's OnAvailable while that holds.
// A player already past the first level of the feature completes at once as well (an equality
// test would wait for ever, OnAvailable being raised once per process).
// Main thread; no time base.
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitTalentsAvailableTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Tasks.WaitTalentsAvailableTask";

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
  void OnEvent();
  static bool Holds();

  engine::Subscription waiting;
};

}  // namespace Core::TaskSystem::Tasks
