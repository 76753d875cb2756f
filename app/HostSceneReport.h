#pragma once
// Where the last frame put what it shows, written beside a screenshot so that a test can check
// the picture against the scene: the main camera's projection of each chain part and of the
// player's character (their shapes' middles and the colours they are drawn in), the buttons
// no other graphic covers (their rectangles and image colours), and the level bar's text
// rectangle. Positions are in the game's screen pixels, y downwards from the top; "screen" gives
// the picture's size in those pixels (a window's picture is scaled from it).
#include <string>

namespace app {

struct HostSceneReport {
  /// Writes the report of the current state as JSON to `path`; false (with an error logged)
  /// when the file cannot be written.
  static bool Write(const std::string& path);
};

}  // namespace app
