/*
 * Creates, tracks and destroys the experience bar and the offer screen. The live elements, their
 * hiding flags and the last progress value are static, while the current instance supplies only
 * templates and layer orders. An element is instantiated, shown and then registered with
 * UIContainer; on hide its flag is raised, and the animation's callback unregisters and destroys
 * it.
 */
#include "gameplay/upgrades/UpgradesUIProvider.h"

#include "core/ads/AdsProvider.h"
#include "core/ui/UIContainer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

using Infrastructure::Services::AdsProvider;
using Infrastructure::UI::UIContainer;

void UpgradesUIProvider::ManualAwake() {
  instance = this;
  // The queue of every stage scene awakes the provider: the handlers are replaced, never doubled.
  requests.Reset();
  requests.Add(SelectUpgradeRequest.Subscribe([](const Callback& callback) { OnSelectUpgradeRequest(callback); }));
  requests.Add(SelectExtraUpgradeRequest.Subscribe([](const Callback& callback) { OnRvSelectUpgradeRequest(callback); }));
}

void UpgradesUIProvider::OnSelectUpgradeRequest(const Callback& callback) {
  // Copies the callback, because the interstitial may end after this handler has returned and its
  // reference parameter is no longer valid.
  auto answer = [callback] {
    if (callback) callback(UICallback::Success);
  };
  if (AdsProvider::IsInterstitialAvailable(FirstSelectionInterstitialPlace))
    AdsProvider::ShowInterstitial(FirstSelectionInterstitialPlace, answer);
  else
    answer();
}

void UpgradesUIProvider::OnRvSelectUpgradeRequest(const Callback& callback) {
  if (callback) callback(UICallback::Success);
}

void UpgradesUIProvider::ShowProgressBar() {
  UpgradesUIProvider* p = Instance();
  if (p == nullptr) {
    engine::Debug::LogError("UpgradesUIProvider.ShowProgressBar: no provider is set up in this scene; nothing is shown.");
    return;
  }
  if (UpgradesProgressBar* bar = progressBar.Get()) {
    // A bar in its hide animation is shown again (the interrupted hide never releases it).
    if (barHiding) {
      barHiding = false;
      bar->Show();
      // Must follow Show, which empties the fill: with a remembered value of 0.4 the bar would
      // otherwise restart at 0.
      bar->SetFillImmediately(progressValue);
    }
    return;
  }
  if (p->progressBarPrefab == nullptr) {
    engine::Debug::LogError("UpgradesUIProvider: no experience bar template is set; nothing is shown.");
    return;
  }
  UpgradesProgressBar* bar = engine::Instantiate(p->progressBarPrefab);
  progressBar = bar;
  barHiding = false;
  bar->Show();
  bar->SetFillImmediately(progressValue);
  UIContainer::RegisterUI(p->progressBarOrder, bar);
}

void UpgradesUIProvider::HideProgressBar() {
  UpgradesProgressBar* bar = progressBar.Get();
  // A second hide during the animation is ignored, so one bar gets one closing callback.
  if (bar == nullptr || barHiding) return;
  barHiding = true;
  engine::Ref<UpgradesProgressBar> closing(bar);
  bar->Hide([closing] {
    UpgradesProgressBar* b = closing.Get();
    // The statics are cleared only if they still refer to the bar this callback was made for.
    if (progressBar.Get() == b) {
      progressBar.Reset();
      barHiding = false;
    }
    if (b != nullptr) {
      UIContainer::UnregisterUI(b);
      engine::Destroy(b->gameObject());
    }
  });
}

void UpgradesUIProvider::UpdateProgressBar(float normalizedValue, std::function<void()> callback) {
  // Stored before the check below, so a value given during the hide animation is there if the bar
  // is shown again.
  progressValue = normalizedValue;
  UpgradesProgressBar* bar = progressBar.Get();
  // A hiding bar counts as no bar here: its fill is left alone and the callback is dropped.
  if (bar == nullptr || barHiding) return;
  bar->Redraw(normalizedValue, std::move(callback));
}

void UpgradesUIProvider::UpdateProgressBarImmediately(float normalizedValue) {
  progressValue = normalizedValue;
  // Unlike the animated update, this also writes to a bar that is hiding.
  if (UpgradesProgressBar* bar = progressBar.Get()) bar->SetFillImmediately(normalizedValue);
}

void UpgradesUIProvider::ShowUpgradesScreen(const std::vector<UpgradeData*>& upgrades) {
  UpgradesUIProvider* p = Instance();
  if (p == nullptr) {
    engine::Debug::LogError("UpgradesUIProvider.ShowUpgradesScreen: no provider is set up in this scene; nothing is shown.");
    return;
  }
  // An open offer keeps the screen; the new offer is dropped. A screen in its hide animation is
  // on its way out and does not count.
  if (upgradesScreen.Get() != nullptr && !screenHiding) return;
  if (p->upgradesScreenPrefab == nullptr) {
    engine::Debug::LogError("UpgradesUIProvider: no offer screen template is set; nothing is shown.");
    return;
  }
  UpgradesScreen* screen = engine::Instantiate(p->upgradesScreenPrefab);
  upgradesScreen = screen;
  // The flag may still be raised for an older screen on its way out; left up, it would make
  // HideUpgradesScreen ignore the new one.
  screenHiding = false;
  screen->Show(upgrades);
  UIContainer::RegisterUI(p->generalOrder, screen);
}

void UpgradesUIProvider::HideUpgradesScreen() {
  UpgradesScreen* screen = upgradesScreen.Get();
  if (screen == nullptr || screenHiding) return;
  screenHiding = true;
  engine::Ref<UpgradesScreen> closing(screen);
  screen->Hide([closing] {
    UpgradesScreen* s = closing.Get();
    // If screen B was shown while A was hiding, A's callback finds B here, leaves B and the flag
    // alone, and destroys only A.
    if (upgradesScreen.Get() == s) {
      upgradesScreen.Reset();
      screenHiding = false;
    }
    if (s != nullptr) {
      UIContainer::UnregisterUI(s);
      engine::Destroy(s->gameObject());
    }
  });
}

void UpgradesUIProvider::RefreshUpgrades(const std::vector<UpgradeData*>& upgrades) {
  UpgradesScreen* screen = upgradesScreen.Get();
  // A reroll that arrives with no screen, or with one already closing, is dropped.
  if (screen == nullptr || screenHiding) return;
  screen->Refresh(upgrades);
}

// Clears only the static state: it does not unregister elements from UIContainer, and the request
// subscriptions stay as they are.
void UpgradesUIProvider::Forget() {
  instance.Reset();
  progressBar.Reset();
  upgradesScreen.Reset();
  barHiding = false;
  screenHiding = false;
  progressValue = 0.0f;
}
