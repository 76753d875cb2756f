#pragma once
// Tops the balance up so the next talent (TalentService::TargetTalentIndex) can be bought: when
// the balance of its currency is below its cost, the difference is added with the place
// "currency_income_tutorial". With no talent data it logs an error and adds nothing.
// Completes at once.
// Main thread; no time base.
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class TalentsAddResourcesToBuyTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Tasks.TalentsAddResourcesToBuyTask";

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
  void Act(bool replay);
};

}  // namespace Core::TaskSystem::Tasks
