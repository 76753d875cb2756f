#include "screens/tutorial/tasks/catalogue/WaitShopShowTask.h"

#include "screens/shop/ShopUIProvider.h"
#include "screens/menu/MenuUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitShopShowTask::StartTask() {
  // The state may hold already: then the task is done before StartTask returns.
  if (dynamic_cast<::Core::Shop::ShopScreen*>(::Core::MainMenu::MenuUIProvider::CurrentTab()) != nullptr) {
    OnComplete(this);
    return;
  }
  Listen();
}

void WaitShopShowTask::Listen() { waiting = ::Core::Shop::ShopUIProvider::OnShopShow.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitShopShowTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitShopShowTask::CompleteTask() { waiting.Reset(); }

void WaitShopShowTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitShopShowTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
