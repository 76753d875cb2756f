#pragma once
// The headless player inside a stage, through the screens and the input a player uses:
//  - while the joystick is on screen it holds the pointer on it and drags toward the chain head
//    nearest to the player (where the head is seen on the screen, through the main camera), so
//    the character turns toward it and its weapon fires that way; when the joystick goes (a pause,
//    the stage's end) it lets go;
//  - an upgrade offer: it selects the first card and applies;
//  - the level-end screen after a loss: it takes or declines the revive by a seeded choice (four
//    in five, at most six revives per stage); taking it watches the rewarded ad on the fake
//    network;
//  - the rate-us dialog a completed level may open: it closes it without rating;
//  - the rewards step: by a seeded choice it stops the tap-time bar for a rewarded ad, then
//    closes the screen once that is over.
// Every step is a click through the event system or pointer input; refused clicks are tried
// again on later frames. Each decision is logged ("Autoplay: revive taken.").
//
// It reads where the chain heads are from the running stage (what a player sees on the
// screen); it never calls into the game to play.
namespace app {

class AutoplayLevel {
 public:
  /// Starts playing stages; `seed` drives the bot's own choices (not the game's generator).
  static void Install(unsigned seed);
  static void Uninstall();

  /// Counts since Install.
  static int Revives();
  static int Declines();
  static int Closes();
  static int UpgradePicks();
};

}  // namespace app
