#pragma once
// The haptics' registration (see platform/engine/Libraries.h): a world reset forgets the taps
// played. Registers the UI effects (and what is below them) first.
namespace haptics {

struct HapticsLibrary {
  static void Register();
};

}  // namespace haptics
