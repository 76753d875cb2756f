/*
 * Chains the joystick registration and ties the tap record to world resets.
 */
#include "platform/haptics/HapticsLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/World.h"
#include "platform/haptics/Haptics.h"
#include "platform/joystick/JoystickLibrary.h"

namespace haptics {

void HapticsLibrary::Register() {
  joystick::JoystickLibrary::Register();
  // Later calls stop here, so the reset handler is added just once.
  if (!engine::Libraries::FirstRegistration("haptics")) return;
  engine::World::AddResetHandler([] { Haptics::Reset(); });
}

}  // namespace haptics
