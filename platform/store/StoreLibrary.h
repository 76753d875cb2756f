#pragma once
// The store's registration (see platform/engine/Libraries.h): the fake store delivers its answers
// at the input step of the frame, and a world reset is a relaunch for it (the listener and the
// initialisation go; the account's owned and unconfirmed purchases stay). Registers the in-game
// ads (and what is below them) first.
namespace engine::store {

struct StoreLibrary {
  static void Register();
};

}  // namespace engine::store
