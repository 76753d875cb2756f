#pragma once
// Switches the talents tab's scrolling on or off (isScrollEnabled). Completes at once; with no
// talents tab it logs an error and changes nothing. A replay (useCompleteImmediately) makes the
// same call.
// Main thread; no time base.
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class TalentsTabEnableScrollTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Tasks.TalentsTabEnableScrollTask";

  engine::Event<::Core::TaskSystem::TaskBase*> OnComplete;
  bool useCompleteImmediately = true;
  bool isScrollEnabled = true;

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
    v("isScrollEnabled", isScrollEnabled);
  }

 private:
  void Act(bool replay);
};

}  // namespace Core::TaskSystem::Tasks
