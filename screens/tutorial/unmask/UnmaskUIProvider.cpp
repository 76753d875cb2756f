#include "screens/tutorial/unmask/UnmaskUIProvider.h"

#include "core/ui/UIContainer.h"
#include "meta/inventory/helpers/InventoryHelperAutoOptionsTutorial.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace Core {

using ::Infrastructure::UI::UIContainer;

UnmaskSettings UnmaskUIProvider::NudgeSettings(const std::string& id, engine::Transform* button) const {
  UnmaskSettings s;
  s.withHand = true;
  for (const HelperSettings& h : inventoryHelpersSettings)
    if (h.id == id) {
      s = h.settings;
      break;
    }
  s.withTargetProvider = false;
  s.target = button;
  return s;
}

void UnmaskUIProvider::ManualAwake() {
  instance = this;
  isDisplayed = false;
  // A spotlight left over from the previous scene points at an element of that scene: it goes
  // now, before this scene's tutorial may ask for its own.
  if (UIUnmaskScreen* lingering = unmaskScreen.Get()) {
    UIContainer::UnregisterUI(lingering);
    engine::Destroy(lingering->gameObject());
    unmaskScreen.Reset();
    OnHide();
  }
  nudgeRequests.Reset();
  nudgeRequests += InventoryHelperAutoOptionsTutorial::ShowSpotlightRequest.Subscribe(
      [this](const std::string& id, InventoryHelperAutoOptionsTutorial::InventoryHelperAutoOption* helper) {
        engine::Transform* button = nullptr;
        if (helper != nullptr) button = helper->InvokeButton() ? helper->InvokeButton()->transform() : helper->transform();
        // A tutorial's spotlight that is up keeps the screen: the nudge waits for another visit
        // (refusing it would log an error, and its hide would take the tutorial's spotlight down).
        if (unmaskScreen) {
          engine::Debug::Log("UnmaskUIProvider: the inventory nudge waits; another spotlight is up.");
          return;
        }
        Show(NudgeSettings(id, button));
        nudgeScreen = unmaskScreen;
      });
  nudgeRequests += InventoryHelperAutoOptionsTutorial::HideSpotlightRequest.Subscribe([this] {
    // Only the nudge's own spotlight goes.
    if (unmaskScreen && nudgeScreen.Get() == unmaskScreen.Get()) Hide();
    nudgeScreen.Reset();
  });
}

void UnmaskUIProvider::Show(const UnmaskSettings& settings) {
  if (UnmaskUIProvider* p = Instance()) {
    p->InternalShow(settings);
    return;
  }
  engine::Debug::LogError("Something wrong: UnmaskUIProvider.Show() has no provider; no scene has set it up.");
}

void UnmaskUIProvider::Hide() {
  if (UnmaskUIProvider* p = Instance()) p->InternalHide();
}

void UnmaskUIProvider::Interrupt() {
  if (UnmaskUIProvider* p = Instance()) p->InternalInterrupt();
}

void UnmaskUIProvider::Resume() {
  if (UnmaskUIProvider* p = Instance()) p->InternalResume();
}

engine::Transform* UnmaskUIProvider::TargetTransform() {
  UIUnmaskScreen* screen = unmaskScreen.Get();
  return screen ? screen->Followed() : nullptr;
}

std::string UnmaskUIProvider::TargetPath() {
  engine::Transform* t = TargetTransform();
  return t ? t->gameObject()->Path() : std::string();
}

void UnmaskUIProvider::InternalShow(const UnmaskSettings& settings) {
  if (unmaskScreen) {
    engine::Debug::LogError("Something wrong: TutorialUnmaskUI.Show() cannot be called because UI already exists.");
    return;
  }
  if (unmaskScreenPrefab == nullptr) {
    engine::Debug::LogError("Something wrong: UnmaskUIProvider " + name + ": no spotlight template is set.");
    return;
  }
  UIUnmaskScreen* screen = engine::Instantiate(unmaskScreenPrefab);
  unmaskScreen = screen;
  UIContainer::RegisterUI(generalOrder, screen);
  if (!screen->Initialize(settings)) {
    // Nothing to follow: the spotlight ends here rather than dim the screen over a missing element.
    std::string what = "no target is set";
    if (settings.withTargetProvider) {
      UnmaskTargetProvider* provider = settings.targetProvider.Get();
      what = provider ? "the target provider " + provider->gameObject()->name + " found no target"
                      : "the target provider is missing";
    }
    engine::Debug::LogError("Something wrong: UnmaskUIProvider.Show(): " + what + "; the spotlight is not shown.");
    UIContainer::UnregisterUI(screen);
    engine::Destroy(screen->gameObject());
    unmaskScreen.Reset();
    return;
  }
  isDisplayed = true;
  screen->Show();
  OnShow();
}

void UnmaskUIProvider::InternalHide() {
  UIUnmaskScreen* screen = unmaskScreen.Get();
  if (screen == nullptr || hidingScreen.Get() == screen) return;  // a hide already under way goes on
  hidingScreen = screen;
  isDisplayed = false;
  engine::Ref<UIUnmaskScreen> hiding = screen;
  screen->Hide([hiding] {
    // The end of the hide animation. The screen may have gone with its scene meanwhile; then
    // there is nothing to take down, but the spotlight is over all the same.
    if (UIUnmaskScreen* s = hiding.Get()) {
      UIContainer::UnregisterUI(s);
      engine::Destroy(s->gameObject());
      unmaskScreen.Reset();
      OnHide();
    } else if (!unmaskScreen) {
      OnHide();
    }
  });
}

void UnmaskUIProvider::InternalInterrupt() {
  UIUnmaskScreen* screen = unmaskScreen.Get();
  if (screen == nullptr || !isDisplayed) return;
  screen->Hide({});
}

void UnmaskUIProvider::InternalResume() {
  UIUnmaskScreen* screen = unmaskScreen.Get();
  if (screen == nullptr || !isDisplayed) return;
  screen->Show();
}

}  // namespace Core
