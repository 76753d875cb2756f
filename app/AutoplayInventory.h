#pragma once
// The headless player's visit to the inventory. Once per menu, when the inventory is open and
// before Play is pressed, the bot presses the heroes tab button; on the inventory screen it
// presses auto equip while it would change what is worn ("Autoplay: equipped the best items."),
// then auto merge while a merge is possible ("Autoplay: merged items."), closing each
// merge-complete pop-up; then it presses the battle tab button and the menu goes on to Play. One
// press a frame, every press a click by path through the event system; a visit ends after at
// most MaxActions presses, and gives way to Play (with a warning) after MaxFrames frames.
namespace app {

class AutoplayInventory {
 public:
  static constexpr int MaxActions = 24;
  static constexpr int MaxFrames = 600;

  /// A new menu is up: the next Step may visit the inventory.
  static void OnMenuShown();
  /// One press at most; true while the visit goes on (Play waits meanwhile).
  static bool Step();
  static void Reset();
};

}  // namespace app
