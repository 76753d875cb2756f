/*
 * Completes once the saved level passes the shop's remote threshold, tested at the start and again
 * at each OnAvailable event.
 */
#include "screens/tutorial/tasks/catalogue/WaitShopAvailableTask.h"

#include "meta/shop/ShopService.h"
#include "screens/tutorial/tasks/catalogue/TaskLevelTest.h"

namespace Core::TaskSystem::Tasks {

bool WaitShopAvailableTask::Holds() { return IsLevelReached(::ShopService::Remote().availableAfterLevel); }

void WaitShopAvailableTask::StartTask() {
  if (Holds()) {
    OnComplete(this);
    return;
  }
  // Reached only when the first test failed; a task that completes at once never subscribes.
  waiting = ::ShopService::OnAvailable.Subscribe([this] { OnEvent(); });
}

void WaitShopAvailableTask::OnEvent() {
  if (!Holds()) return;  // keeps waiting
  // Reset comes before OnComplete because a listener may run further tasks that raise the event
  // again.
  waiting.Reset();
  OnComplete(this);
}

void WaitShopAvailableTask::CompleteTask() { waiting.Reset(); }

void WaitShopAvailableTask::CompleteTaskImmediately() {}

void WaitShopAvailableTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
