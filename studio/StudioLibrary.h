#pragma once
// The studio packages' registration (see platform/engine/Libraries.h): their components (the
// promotion and invite managers and windows, the menu tile, the adaptive performance
// controller), the reset handler of the windows' shared hold on the game's time, and their
// start-up steps after the first scene (local notifications, cross-promotion, community
// invite). Registers the publisher SDK (and every library below it) first.
namespace Wexlor {

struct StudioLibrary {
  static void Register();
};

}  // namespace Wexlor
