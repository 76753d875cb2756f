#pragma once
// What the host calls, in order, to bring the game up and down. Each subsystem that needs a
// start-up step is called from here explicitly (static registration would be dropped by the
// linker from static libraries).
#include <string>

#include "app/HostOptions.h"

namespace app {

/// Wall time a headless frame waits at most for the network requests in flight, in seconds.
inline constexpr double MaxFrameWaitSeconds = 0.25;

/// Settings that come from the command line (server overrides, event recording). False (with
/// an error line saying why) when the events file cannot be opened.
bool Configure(const HostOptions& options);
/// Loads content: data assets, prefabs and scenes become loadable.
bool LoadContent();
/// The hooks that run before the first scene loads (the publisher SDK's start and the like).
void BeforeFirstScene();
/// The name of the first scene.
std::string BootSceneName();
/// The hooks that run once the first scene has loaded.
void AfterFirstScene();

}  // namespace app
