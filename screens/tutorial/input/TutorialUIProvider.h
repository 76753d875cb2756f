#pragma once
// Puts the input tutorial's hints up and takes them down, in the UI layer `generalOrder`: the
// joystick hint (a hand moving over the joystick) and the tap hint. Showing a hint that exists
// (also while it plays its hide) does nothing; otherwise it is made from its template, shown and
// registered. Hiding plays its hide; at the end the hint is unregistered and destroyed.
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "core/ui/UIProviderBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "screens/tutorial/input/UIHorizontalMoveTutorial.h"
#include "screens/tutorial/input/UIJoystickMoveTutorial.h"
#include "screens/tutorial/input/UITapMoveTutorial.h"

class TutorialUIProvider : public Core::UI::Providers::UIProviderBase, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "TutorialUIProvider";

  int generalOrder = 9;
  Core::TaskSystem::UIJoystickMoveTutorial* joystickMoveTutorialPrefab = nullptr;
  Core::TaskSystem::UITapMoveTutorial* tapMoveTutorialPrefab = nullptr;
  /// Kept for templates; nothing shows it.
  Core::TaskSystem::UIHorizontalMoveTutorial* horizontalMoveTutorial = nullptr;

  static TutorialUIProvider* Instance() { return instance.Get(); }
  int GeneralOrder() const { return generalOrder; }

  /// The live hints (none while not shown).
  static Core::TaskSystem::UIJoystickMoveTutorial* JoystickMoveTutorial();
  static Core::TaskSystem::UITapMoveTutorial* TapMoveTutorial();

  static void ShowJoystickMoveTutorial();
  static void HideJoystickMoveTutorial();
  static void ShowTapMoveTutorial();
  static void HideTapMoveTutorial();

  void ManualAwake() override;

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("joystickMoveTutorialPrefab", joystickMoveTutorialPrefab);
    v("tapMoveTutorialPrefab", tapMoveTutorialPrefab);
    v("horizontalMoveTutorial", horizontalMoveTutorial);
  }

 private:
  engine::Ref<Core::TaskSystem::UITapMoveTutorial> tapMoveTutorial;
  engine::Ref<Core::TaskSystem::UIJoystickMoveTutorial> joystickMoveTutorial;
  static inline engine::Ref<TutorialUIProvider> instance;
};
