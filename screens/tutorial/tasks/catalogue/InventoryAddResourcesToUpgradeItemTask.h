#pragma once
// Tops the balance up so the first stored item's next upgrade can be paid: for each currency
// of that cost whose balance is short, the difference is added with the place
// "currency_income_tutorial". With an empty inventory, or enough money, it adds nothing.
// Completes at once.
// Main thread; no time base.
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class InventoryAddResourcesToUpgradeItemTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Tasks.InventoryAddResourcesToUpgradeItemTask";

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
