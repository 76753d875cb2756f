#pragma once
// The studio packages' registration (see platform/engine/Libraries.h): their components (the
// promotion and invite managers and windows, the menu tile, the adaptive performance
// controller, the rate popup's marker and the safe-area components), the reset handlers of the
// windows' shared hold on the game's time and of the rate popup's provider, the safe area
// computed before the first scene, and their start-up steps after it (the rate popup's provider,
// local notifications, cross-promotion, community invite). Registers the publisher SDK (and
// every library below it) first.
namespace Wexlor {

struct StudioLibrary {
  static void Register();
};

}  // namespace Wexlor
