#include "gameplay/obstacles/RewardsUIProvider.h"

#include "core/ui/UIContainer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

using Infrastructure::UI::UIContainer;

void RewardsUIProvider::ManualAwake() {
  instance = this;
  hideRequest = RewardableUpgradeScreen::OnHideRequest.Subscribe([this](RewardableUpgradeScreen& screen) {
    if (&screen == rewardsScreen.Get()) Hide();
  });
}

void RewardsUIProvider::Forget() {
  if (RewardsUIProvider* p = instance.Get()) {
    p->hideRequest.Reset();
    p->rewardsScreen.Reset();
    p->hiding = false;
  }
  instance.Reset();
}

void RewardsUIProvider::Show(const UpgradeData* upgradeData) {
  RewardsUIProvider* p = Instance();
  if (!p || p->rewardsScreen.Get()) return;
  if (!p->rewardsScreenPrefab) {
    engine::Debug::LogError("Something wrong: RewardsUIProvider has no reward screen template; no reward is shown.");
    return;
  }
  RewardableUpgradeScreen* screen = engine::Instantiate(p->rewardsScreenPrefab);
  if (!screen) return;
  p->rewardsScreen = screen;
  p->hiding = false;
  screen->Show(upgradeData);
  UIContainer::RegisterUI(p->generalOrder, screen);
}

void RewardsUIProvider::Hide() {
  RewardsUIProvider* p = Instance();
  RewardableUpgradeScreen* screen = p ? p->rewardsScreen.Get() : nullptr;
  // A second Hide during the hide animation would end the same screen twice.
  if (!screen || p->hiding) return;
  p->hiding = true;
  engine::Ref<RewardableUpgradeScreen> held(screen);
  // The completion step runs at the end of the hide animation (or inside this call without
  // one); the screen is forgotten before OnHide, so a listener may show the next one.
  engine::Ref<RewardsUIProvider> owner(p);
  screen->Hide([owner, held] {
    if (RewardableUpgradeScreen* live = held.Get()) {
      UIContainer::UnregisterUI(live);
      engine::Destroy(live->gameObject());
    }
    if (RewardsUIProvider* live = owner.Get()) {
      live->rewardsScreen.Reset();
      live->hiding = false;
    }
    OnHide.Invoke();
  });
}
