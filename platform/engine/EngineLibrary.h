#pragma once
// The engine's registration (see Libraries.h): its frame hooks (orders in World.h), the reset
// handlers of its static state, its content types (UI, audio, particles, rendering, physics,
// animation), the named layers (content/settings/layers.json) and the physics settings
// (content/settings/physics.json). The lowest library: every other library's Register calls it
// first, through the library below it.
namespace engine {

struct EngineLibrary {
  static void Register();
};

}  // namespace engine
