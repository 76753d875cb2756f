/*
 * Makes and removes the settings button and panel, each held by a Ref that blocks a second one
 * while the first is alive. Both are shown the same way: check the Ref, check the template,
 * instantiate, store the Ref, register in a layer. They leave differently: the button is destroyed
 * at once, the panel only from the callback of its hide. The static instance is the provider whose
 * ManualAwake ran last.
 */
#include "screens/settings/SettingsUIProvider.h"

#include <algorithm>

#include "core/ui/UIContainer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::UI::Providers {

using ::Infrastructure::UI::UIContainer;

void SettingsUIProvider::ManualAwake() {
  instance = this;
  Publish(this, this);
  ShowOpenButton();
}

void SettingsUIProvider::InternalShowOpenButton() {
  if (openButton.Get()) return;
  if (openButtonPrefab == nullptr) {
    engine::Debug::LogError("SettingsUIProvider " + name + ": no settings button template is set.");
    return;
  }
  SettingsOpenButton* button = engine::Instantiate(openButtonPrefab);
  openButton = engine::Ref<SettingsOpenButton>(button);
  UIContainer::RegisterUI(buttonOrder, button);
}

void SettingsUIProvider::InternalHideOpenButton() {
  SettingsOpenButton* button = openButton.Get();
  if (button == nullptr) return;
  UIContainer::UnregisterUI(button);
  engine::Destroy(button->gameObject());
  // Cleared by hand, so the next show can make a new button without waiting for the old one to
  // stop counting as alive.
  openButton.Reset();
}

void SettingsUIProvider::InternalShow() {
  if (settingsPanel.Get()) return;
  if (settingsPrefab == nullptr) {
    engine::Debug::LogError("SettingsUIProvider " + name + ": no settings panel template is set.");
    return;
  }
  SettingsPanel* panel = engine::Instantiate(settingsPrefab);
  settingsPanel = engine::Ref<SettingsPanel>(panel);
  // Must come before Show: it loads the saved values into the controls and subscribes to them.
  panel->ManualAwake();
  UIContainer::RegisterUI(generalOrder, panel);
  panel->Show();
}

void SettingsUIProvider::InternalHide() {
  SettingsPanel* panel = settingsPanel.Get();
  if (panel == nullptr) return;
  // The callback can run after this method has returned, so it holds a Ref and skips a panel that
  // was destroyed in the meantime.
  engine::Ref<SettingsPanel> hiding = panel;
  panel->Hide([hiding] {
    if (SettingsPanel* p = hiding.Get()) {
      UIContainer::UnregisterUI(p);
      engine::Destroy(p->gameObject());
    }
  });
  // The chain hears of it at once, while the panel still plays its hide.
  InvokeClearFromChain(settingsPrefab);
}

void SettingsUIProvider::InvokeAddToChain(float internalOrder, std::function<void()> mainAction,
                                          std::function<void()> interruptAction, std::function<void()> cancelAction) {
  if (!addToChain.HasSubscribers()) return;
  // With generalOrder 10, an internalOrder of 0.5 gives 10.5, and 3 is clamped to 1 and gives 10.
  const float order = static_cast<float>(generalOrder) + 1.0f - std::clamp(internalOrder, -1.0f, 1.0f);
  // The entry carries the template, the same pointer that InternalHide later passes to
  // ClearFromChain.
  addToChain.Invoke(AddToChainData(this, settingsPrefab, order, std::move(mainAction), std::move(interruptAction),
                                    std::move(cancelAction)));
}

void SettingsUIProvider::InvokeContinueChain() { continueChain.Invoke(this); }

void SettingsUIProvider::InvokeClearFromChain(IUIElement* chainUI) { clearFromChain.Invoke(chainUI); }

}  // namespace Core::UI::Providers
