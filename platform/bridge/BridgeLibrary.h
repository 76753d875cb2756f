#pragma once
// The Java bridge's registration (see platform/engine/Libraries.h): the fake Java side delivers
// its messages at the input step of the frame, and a world reset puts it back to its defaults.
// Registers the haptics (and what is below them) first.
namespace engine::bridge {

struct BridgeLibrary {
  static void Register();
};

}  // namespace engine::bridge
