#pragma once
// The meta game's registration (see platform/engine/Libraries.h): its content types (currencies,
// the inventory and its catalogue, merge, talents, total power, shop and offers, and the reward
// handlers of the studio packages). Registers the gameplay (and every library below it) first.
namespace Meta {

struct MetaLibrary {
  static void Register();
};

}  // namespace Meta
