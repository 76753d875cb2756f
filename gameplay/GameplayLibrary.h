#pragma once
// The gameplay's registration (see platform/engine/Libraries.h): the levels manager's reset
// handler and the level content types. Registers the combat (and every library below it) first.

struct GameplayLibrary {
  static void Register();
};
