/*
 * StartTask subscribes through Listen, the purchase event reaches OnEvent, and OnEvent drops the
 * subscription before raising OnComplete with this task.
 */
#pragma once
// Done at the next talent purchase (TalentService::OnTalentPurchased).
// Main thread; no time base.
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitTalentsPurchaseTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Tasks.WaitTalentsPurchaseTask";

  engine::Event<::Core::TaskSystem::TaskBase*> OnComplete;

  engine::Subscription SubscribeOnComplete(std::function<void(::Core::TaskSystem::TaskBase*)> handler) override {
    return OnComplete.Subscribe(std::move(handler));
  }
  void Init() override {}
  void StartTask() override;
  void CompleteTask() override;
  // Empty for this task, so a purchase is neither awaited nor reported.
  void CompleteTaskImmediately() override;
  void ManualOnDestroy() override;
  std::string_view TaskTypeName() const override { return TypeName; }

  template <class V>
  void Fields(V& v) {
    TaskBase::Fields(v);
  }

 private:
  void Listen();
  void OnEvent();

  // The handler captures this, so CompleteTask and ManualOnDestroy drop the subscription too.
  engine::Subscription waiting;
};

}  // namespace Core::TaskSystem::Tasks
