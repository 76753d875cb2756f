#pragma once
// The studio packages' registration (see platform/engine/Libraries.h): the rate popup's marker
// and the safe-area components, the safe area computed before the first scene and the rate
// popup's provider set after it. Registers the publisher SDK (and every library below it) first.
namespace Wexlor {

struct StudioLibrary {
  static void Register();
};

}  // namespace Wexlor
