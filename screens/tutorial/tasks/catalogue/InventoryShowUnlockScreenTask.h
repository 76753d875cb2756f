#pragma once
// Shows the inventory's unlock pop-up (nothing when it is shown already). Completes at once. A
// replay (useCompleteImmediately) shows it again.
// Main thread; no time base.
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"

class InventoryShowUnlockScreenTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "InventoryShowUnlockScreenTask";

  engine::Event<::Core::TaskSystem::TaskBase*> OnComplete;
  bool useCompleteImmediately = true;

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
    v("useCompleteImmediately", useCompleteImmediately);
  }

 private:
  void Act(bool replay);
};

