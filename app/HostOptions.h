#pragma once
// The command line of the chaincrawl host.
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The smallest frame delta the host takes, in seconds.
inline constexpr double MinFrameDelta = 0.0001;

struct HostOptions {
  bool headless = false;
  bool realtime = false;
  bool autoplay = false;      // the bot plays in the window too
  std::string dataDir;        // empty: the user's data folder for the game
  std::optional<long> frames;
  std::optional<double> seconds;
  std::optional<int> levels;  // stop after this many levels are played
  std::optional<unsigned> seed;
  double dt = 1.0 / 60.0;
  std::string configServer;
  std::string logFile;
  std::string eventsFile;
  std::string screenshot;     // empty: no screenshot of the last frame
  /// With the screenshot: where the main camera and the UI put what the picture shows (JSON).
  std::string screenshotScene;
  /// With the screenshot: the name of a screen (a GameObject); the run ends in the first frame
  /// the screen is found active in the hierarchy, and that frame is the screenshot.
  std::string screenshotOn;
  int windowWidth = 540;      // the window's size in pixels (the game's screen is scaled into it)
  int windowHeight = 960;
  /// The scene the run starts in instead of the boot scene ("FunctionPlot").
  std::string scene;
  /// Debug panel entries to apply once the panel can be reached ("Resource/Count:=500").
  std::vector<std::string> debugEntries;
  bool help = false;
};

struct ParseResult {
  std::optional<HostOptions> options;
  std::string error;  // set when options is empty
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
