#pragma once
// The joystick library's registration (see platform/engine/Libraries.h): the on-screen joystick
// for content ("$type": "Joystick.Joystick", or "Joystick"). Registers the UI effects (and what
// is below them) first.
namespace joystick {

struct JoystickLibrary {
  static void Register();
};

}  // namespace joystick
