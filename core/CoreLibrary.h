#pragma once
// The core framework's registration (see platform/engine/Libraries.h): the reset handlers of its
// static state, its content types (services, states, generators, boot, ads, audio and UI types
// that content files name with "$type"), the game's services as the adaptive performance
// controller sees them, and the first scene of the game ("Boot"). Registers the studio packages
// (and every library below them) first.
namespace Core {

struct CoreLibrary {
  static void Register();
};

}  // namespace Core
