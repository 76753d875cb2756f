#pragma once
#include <string>
#include <vector>

namespace app {

/// Runs the game with the given command-line arguments (without the program name); returns the
/// process exit status (2 for bad options).
int RunHost(const std::vector<std::string>& args);

}  // namespace app
