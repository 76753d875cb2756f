#pragma once
// What the host does before the game starts: the command line's settings, then the one
// registration call that registers every library (each library registers the one below it; see
// platform/engine/Libraries.h). The start itself is engine::Startup::Run, the same for the host
// and the tests that boot the shipped content.
#include "app/HostOptions.h"

namespace app {

/// Wall time a headless frame waits at most for the network requests in flight, in seconds: long
/// enough for a loopback server on a loaded machine (a run is then the same every time), short
/// enough that a server that does not answer holds one frame, once, for a second.
inline constexpr double MaxFrameWaitSeconds = 1.0;

/// Settings that come from the command line (server overrides, event recording). False (with
/// an error line saying why) when the events file cannot be opened.
bool Configure(const HostOptions& options);
/// Registers the game: the top library's registration, which registers every library below it.
void RegisterLibraries();

}  // namespace app
