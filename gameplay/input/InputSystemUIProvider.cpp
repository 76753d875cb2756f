/*
 * Keeps at most one joystick on screen through a static reference that is set on show and cleared
 * once the hide animation ends.
 */
#include "gameplay/input/InputSystemUIProvider.h"

#include "core/ui/UIContainer.h"
#include "platform/engine/GameObject.h"

void InputSystemUIProvider::ShowJoystickInput() {
  if (joystickInput.Get() || !Instance || !Instance->joystickInputPrefab) return;
  UIJoystickInput* made = engine::Instantiate(Instance->joystickInputPrefab);
  joystickInput = made;
  made->Show();
  ::Infrastructure::UI::UIContainer::RegisterUI(Instance->generalOrder, made);
}

void InputSystemUIProvider::HideJoystickInput() {
  UIJoystickInput* shown = joystickInput.Get();
  if (!shown) return;
  // The callback runs later, so it goes through a reference and checks again whether the joystick
  // still exists.
  engine::Ref<UIJoystickInput> held(shown);
  shown->Hide([held] {
    UIJoystickInput* j = held.Get();
    // Clears the shared reference only if it still names the joystick that was hidden.
    if (joystickInput.Get() == j) joystickInput = nullptr;
    if (j) {
      ::Infrastructure::UI::UIContainer::UnregisterUI(j);
      engine::Destroy(j->gameObject());
    }
  });
}

engine::Vector3 InputSystemUIProvider::GetJoystickCenter() {
  return joystickInput.Get() ? joystickInput->transform()->position() : engine::Vector3::zero;
}
