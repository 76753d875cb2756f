/*
 * Registers the UI effects first, then adds the joystick component to the type registry if this is
 * the library's first registration.
 */
#include "platform/joystick/JoystickLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/joystick/Joystick.h"
#include "platform/ui_effects/UIEffectsLibrary.h"

namespace joystick {

void JoystickLibrary::Register() {
  ui_effects::UIEffectsLibrary::Register();
  if (!engine::Libraries::FirstRegistration("joystick")) return;
  engine::TypeRegistry::RegisterComponent<Joystick>();
}

}  // namespace joystick
