#pragma once
// Makes the joystick known to content files ("$type": "Joystick.Joystick", or "Joystick"). Called
// once by the layer above before content is loaded.

namespace joystick {

void RegisterTypes();

}  // namespace joystick
