#pragma once
// Makes sure the player owns an item: with an empty inventory it adds one random Common item;
// with one or more it adds nothing. Completes at once.
// Main thread; no time base.
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "screens/tutorial/tasks/TaskBase.h"

class InventoryCheckAnyItemTask : public ::Core::TaskSystem::TaskBase {
 public:
  static constexpr std::string_view TypeName = "InventoryCheckAnyItemTask";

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

