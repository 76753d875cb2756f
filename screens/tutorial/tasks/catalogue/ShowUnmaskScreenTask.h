#pragma once
// Shows the tutorial spotlight with `settings` and completes at once (also when the spotlight
// refuses: one is already up, or its target is missing; the provider logs why). A replay
// (useCompleteImmediately) shows it again; the chain pairs such a replay with the replay of the
// hide that follows it before the resume point, so a replayed spotlight is never left up.
// Main thread; no time base.
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"
#include "screens/tutorial/unmask/UnmaskSettings.h"

namespace Core::TaskSystem::Tasks {

class ShowUnmaskScreenTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.Tasks.ShowUnmaskScreenTask";

  engine::Event<::Core::TaskSystem::TaskBase*> OnComplete;
  bool useCompleteImmediately = false;
  ::Core::UnmaskSettings settings;

  engine::Subscription SubscribeOnComplete(std::function<void(::Core::TaskSystem::TaskBase*)> handler) override {
    return OnComplete.Subscribe(std::move(handler));
  }
  void Init() override {}
  void StartTask() override;
  void CompleteTask() override;
  void CompleteTaskImmediately() override;
  void ManualOnDestroy() override;
  std::string_view TaskTypeName() const override { return TypeName; }
  /// Shows the spotlight with `settings` (the start action and the replay).
  void ShowSpotlight();

  template <class V>
  void Fields(V& v) {
    TaskBase::Fields(v);
    v("useCompleteImmediately", useCompleteImmediately);
    v("settings", settings);
  }

 private:
  // Nothing of its own at run time.
};

}  // namespace Core::TaskSystem::Tasks
