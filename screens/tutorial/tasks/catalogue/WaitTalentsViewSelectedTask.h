#pragma once
// Done when the player next selects the first talent row's main cell (its TalentView's
// OnSelected) on the talents tab. The view is looked up afresh at every step. With no talents tab,
// or a tab without rows, it logs an error and completes at once: the player cannot be asked to
// select what is not there, and the chain goes on.
// A replay (when useCompleteImmediately is set) only listens again; what it hears then goes to
// nobody. Main thread; no time base.
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/talents/TalentView.h"
#include "screens/tutorial/tasks/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitTalentsViewSelectedTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Tasks.WaitTalentsViewSelectedTask";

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
  void Listen(bool reportMissing);
  void OnEvent();
  static ::Core::MainMenu::Talents::TalentView* FirstView();

  engine::Subscription waiting;
};

}  // namespace Core::TaskSystem::Tasks
