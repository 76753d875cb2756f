#pragma once
// The haptics' registration (see platform/engine/Libraries.h): a world reset forgets the taps
// played. Registers the joystick (and what is below it) first.
namespace haptics {

struct HapticsLibrary {
  static void Register();
};

}  // namespace haptics
