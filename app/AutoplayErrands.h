#pragma once
// What the headless player does in the menu before it presses Play, through the same screens a
// player uses: buys the next talent on the talents tab when the coins cover it, and claims the
// shop's ad lootbox when it can be claimed (watching the ad, then closing the lootbox screen), then
// goes back to the battle tab. It never buys anything from the store. Each step clicks a button by
// path through the event system; a button the event system cannot reach within a second is
// pressed directly, with a log line. Every step is logged ("Autoplay: bought talent 0.").
namespace app {

class AutoplayErrands {
 public:
  /// Starts the errands of a menu that has just appeared.
  static void Begin();
  /// One step per frame; true while an errand is under way (Play waits).
  static bool Step();
  static void Reset();
  /// Talents bought and ad lootboxes claimed since the process started.
  static int TalentsBought();
  /// True while the errands wait for, or close, the ad lootbox they claimed.
  static bool OwnsLootbox();
  static int LootboxesClaimed();
};

}  // namespace app
