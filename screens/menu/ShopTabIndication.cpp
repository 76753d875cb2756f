/*
 * Sets the shop mark once per enable, from the saved cooldown's state and the shop's availability.
 */
#include "screens/menu/ShopTabIndication.h"

#include "meta/shop/ShopService.h"

namespace Core::MainMenu::ShopTab {

void ShopTabIndication::OnEnable() {
  timer = std::make_unique<SavableTimer>(this, TimerID);
  const bool ready = !timer->HasProgress() && timer->IsCompleted() && ShopService::IsAvailable();
  if (engine::GameObject* mark = indicator.Get()) mark->SetActive(ready);
}

}  // namespace Core::MainMenu::ShopTab
