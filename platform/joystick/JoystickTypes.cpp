/*
 * Hands the Joystick component type to the engine's type registry on each call.
 */
#include "platform/joystick/JoystickTypes.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/joystick/Joystick.h"

namespace joystick {

void RegisterTypes() { engine::TypeRegistry::RegisterComponent<Joystick>(); }

}  // namespace joystick
