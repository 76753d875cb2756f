#pragma once
// Done at the next Play press (MenuUIProvider::PlayButtonClicked), exactly as WaitPlayButtonClickedTask.
// A replay (when useCompleteImmediately is set) only listens again; what it hears then
// goes to nobody.
// Main thread; no time base.
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitPlayButtonClickTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Tasks.WaitPlayButtonClickTask";

  engine::Event<::Core::TaskSystem::TaskBase*> OnComplete;
  bool useCompleteImmediately = false;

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
  void Listen();
  void OnEvent();

  engine::Subscription waiting;
};

}  // namespace Core::TaskSystem::Tasks
