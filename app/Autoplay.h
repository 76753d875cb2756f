#pragma once
// The headless player. It plays through the same UI a player uses, driven by what is on screen:
// once the main menu has appeared it looks for the Play button and presses it with a click by
// path through the event system (the click is refused while something covers the button, such
// as the loading screen still fading, or while the button does not take clicks yet; it tries
// again every frame). Each press is logged ("Autoplay: pressed Play at <path>."), and so is the
// level start that the press raised ("Autoplay: Play was pressed; the level starts."). Before it
// presses Play it visits the inventory when it is open (AutoplayInventory: equips better items,
// merges while it can) and runs its menu errands (AutoplayErrands: the next talent when
// affordable, the ad lootbox when it can be claimed); it never buys from the store. On the first
// level, where the tap-to-play screen replaces the menu, it presses that screen instead
// ("Autoplay: pressed tap-to-play at <path>.").
#include <string>

namespace app {

class Autoplay {
 public:
  /// The name of the object the bot presses on the battle tab.
  static constexpr const char* PlayButtonName = "PlayButton";
  /// The first level's tap-to-play screen, pressed instead of Play while it is up.
  static constexpr const char* TapToPlayName = "InputTutorial/TapToPlay/Content";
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
