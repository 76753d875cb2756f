#pragma once
// Scrolls the shop screen to a vertical normalized position over `duration` seconds of game
// time and completes when the scroll ends. With no shop screen it logs an error and completes at
// once. A replay (useCompleteImmediately) scrolls again; its end goes to nobody. The scroll's end
// is ignored once the task is gone (the screen's tween may outlive it).
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"

class ShopScrollNormalizedPositionTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "ShopScrollNormalizedPositionTask";

  engine::Event<::Core::TaskSystem::TaskBase*> OnComplete;
  bool useCompleteImmediately = true;
  float normalizedPosition = 0;
  float duration = 0.5f;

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
    v("normalizedPosition", normalizedPosition);
    v("duration", duration);
  }

 private:
  bool Scroll(bool replay);
};

