#include "screens/tutorial/tasks/catalogue/WaitLootboxShowTask.h"

#include "screens/shop/ShopUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitLootboxShowTask::StartTask() {
  // The state may hold already: then the task is done before StartTask returns.
  if (static_cast<bool>(::Core::Shop::ShopUIProvider::lootboxScreen)) {
    OnComplete(this);
    return;
  }
  Listen();
}

void WaitLootboxShowTask::Listen() { waiting = ::Core::Shop::ShopUIProvider::OnLootboxShow.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitLootboxShowTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitLootboxShowTask::CompleteTask() { waiting.Reset(); }

void WaitLootboxShowTask::CompleteTaskImmediately() {}

void WaitLootboxShowTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
