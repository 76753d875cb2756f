/*
 * Keeps at most one current bar in the static totalPowerBar and feeds it each change. Hiding
 * detaches the bar from that field first, then destroys it when its animation ends.
 */
#include "screens/power/TotalPowerUIProvider.h"

#include "core/ui/UIContainer.h"
#include "platform/engine/GameObject.h"

namespace Core::TotalPower {

using ::Infrastructure::UI::UIContainer;

void TotalPowerUIProvider::ShowBar(int previousPowerValue, int currentPowerValue) {
  TotalPowerUIProvider* p = Instance();
  if (p == nullptr || p->totalPowerBarPrefab == nullptr) return;
  // A bar already up is reused and only its counter restarts, so it is registered once.
  if (!totalPowerBar) {
    totalPowerBar = engine::Instantiate(p->totalPowerBarPrefab);
    UIContainer::RegisterUI(p->generalOrder, totalPowerBar.Get());
  }
  totalPowerBar->Show(previousPowerValue, currentPowerValue);
}

void TotalPowerUIProvider::HideBar() {
  Core::TotalPower::TotalPowerBar* bar = totalPowerBar.Get();
  if (bar == nullptr) return;
  // The callback needs its own reference, because the static field may name a newer bar by then.
  engine::Ref<Core::TotalPower::TotalPowerBar> hiding = bar;
  // Forgotten at once: a change during the hide makes a new bar.
  totalPowerBar.Reset();
  bar->Hide([hiding] {
    if (auto* b = hiding.Get()) {
      UIContainer::UnregisterUI(b);
      engine::Destroy(b->gameObject());
    }
  });
}

}  // namespace Core::TotalPower
