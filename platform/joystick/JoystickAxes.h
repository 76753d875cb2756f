#pragma once
// The virtual input axes of the on-screen joystick: "Horizontal" and "Vertical" read the most
// recently enabled joystick (0 with none, and for any other name).
#include <string_view>

namespace joystick {

class Joystick;

class JoystickAxes {
 public:
  static float GetAxis(std::string_view name);
  /// The joystick the axes read, or nullptr.
  static Joystick* Current();
};

}  // namespace joystick
