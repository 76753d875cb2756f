#pragma once
// The mediation network's registration (see platform/engine/Libraries.h): the fake network
// delivers its ad events at the input step of the frame, and a world reset forgets its state,
// scripts and listeners. Registers the Java bridge (and what is below it) first.
namespace engine::mediation {

struct MediationLibrary {
  static void Register();
};

}  // namespace engine::mediation
