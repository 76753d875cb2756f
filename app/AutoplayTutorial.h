#pragma once
// The headless player and the tutorial. Every frame while the menu waits for Play, before the
// inventory visit and the errands, the bot does what the tutorial asks of a player, through the
// same screens:
//  - a spotlight is up: it presses what the spotlight points at (UnmaskUIProvider's
//    TargetTransform: the element itself when it is a button, else the first active button
//    inside it), once the spotlight has settled ("Autoplay: followed the spotlight to <path>.");
//    while the spotlight fades out it waits. A spotlight on the Play button hands over to the
//    bot's own Play press, so the press is counted as every other.
//  - an unlock pop-up (talents, inventory, shop) is up: it presses its close button
//    ("Autoplay: closed the <name>.");
//  - a lootbox screen stays up that nobody else closes: it presses its close button;
//  - for QuietFrames frames after a tutorial press it waits for the tutorial's next step (a
//    spotlight fading, a scroll) before it goes on with the menu.
// A spotlight whose element cannot be pressed for MaxFrames frames is reported once and left,
// so the bot goes on with the menu.
namespace app {

class AutoplayTutorial {
 public:
  static constexpr int SettleFrames = 20;
  static constexpr int LootboxFrames = 45;
  static constexpr int MaxFrames = 600;
  static constexpr int QuietFrames = 90;

  enum class Next { Menu, Wait, Play };
  /// Menu: nothing for the tutorial, the bot goes on; Wait: the tutorial had this frame; Play:
  /// the spotlight points at Play, press it now.
  static Next Step();
  static void Reset();
  /// Presses made for the tutorial since the process started.
  static int Presses();
};

}  // namespace app
