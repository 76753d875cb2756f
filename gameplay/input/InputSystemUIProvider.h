#pragma once
// Shows and hides the on-screen joystick: ShowJoystickInput makes one from its model (when none is
// on screen), shows it and registers it in the UI container under generalOrder; HideJoystickInput
// hides it and, when the hide has ended, unregisters and destroys it. Showing or hiding twice
// does nothing; a show during a running hide finds the joystick still up.
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "core/ui/UIProviderBase.h"
#include "gameplay/input/UIJoystickInput.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Vector3.h"

class InputSystemUIProvider : public Core::UI::Providers::UIProviderBase, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "InputSystemUIProvider";
  static inline InputSystemUIProvider* Instance = nullptr;
  static inline engine::Ref<UIJoystickInput> joystickInput;

  int generalOrder = 1;
  UIJoystickInput* joystickInputPrefab = nullptr;

  void ManualAwake() override { Instance = this; }
  int GeneralOrder() const { return generalOrder; }
  static void ShowJoystickInput();
  static void HideJoystickInput();
  static engine::Vector3 GetJoystickCenter();

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("joystickInputPrefab", joystickInputPrefab);
  }
};
