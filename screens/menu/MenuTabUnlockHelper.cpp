/*
 * Looks at the feature once in Start, then either unlocks the button or waits for the feature's
 * event.
 */
#include "screens/menu/MenuTabUnlockHelper.h"

#include "screens/TextFormat.h"

namespace Core::MainMenu {

void MenuTabUnlockHelper::Awake() {
  if (!menuButton) menuButton = GetComponent<MenuTabButton>();
}

void MenuTabUnlockHelper::Start() {
  if (IsAvailable()) {
    Unlock();
    return;
  }
  available = OnAvailable().Subscribe([this] {
    available.Reset();
    Unlock();
  });
  if (engine::Text* text = lockedText.Get())
    text->text = Screens::FormatText(lockedTextFormat, std::to_string(AvailableAfterLevel() + 1));
}

// The event can outlive this helper, and its callback uses this, so the subscription must end
// here.
void MenuTabUnlockHelper::OnDestroy() { available.Reset(); }

void MenuTabUnlockHelper::Unlock() {
  if (MenuTabButton* button = menuButton.Get()) button->Unlock();
}

}  // namespace Core::MainMenu
