#pragma once
// The headless player. It plays through the same UI a player uses, driven by what is on screen:
// once the main menu has appeared it looks for the Play button and presses it with a click by
// path through the event system (the click is refused while something covers the button, such
// as the loading screen still fading, or while the button does not take clicks yet; it tries
// again every frame). Each press is logged ("Autoplay: pressed Play at <path>."), and so is the
// level start that the press raised ("Autoplay: Play was pressed; the level starts.").
#include <string>

namespace app {

class Autoplay {
 public:
  /// The name of the object the bot presses on the battle tab.
  static constexpr const char* PlayButtonName = "PlayButton";
  /// Real seconds after the menu appeared after which a press that still fails is reported.
  static constexpr double ReportAfterSeconds = 10.0;

  /// Starts watching the screen (once per process; a second call does nothing).
  static void Install();
  /// Stops watching.
  static void Uninstall();

  /// Presses made since Install.
  static int Presses();
};

}  // namespace app
