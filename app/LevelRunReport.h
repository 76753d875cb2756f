#pragma once
// The run's account of its level ends, for --levels. A level ends when the level manager reports
// "level_complete" (the last stage of a level won and its screen closed) or "level_fail" (a lost
// stage's screen closed without a revive); each end prints one line on stdout (and in the log):
//
//   Level end 1: level 2, stage 1, failed, 84.2 s of game time, 13 kills, 16 currency
//
// level is the saved level number, stage the 0-based stage played last, the time counts game
// seconds from the level's first start (Play, or the start after the previous level end) to its
// end, kills are the chain units killed over the level's stages, currency the level-end rewards
// credited (place "currency_income_level_completed") since the previous level end. With a limit,
// the run asks to quit (status 0) after that many level ends.
//
// It only watches: the analytics events the game sends, the level states it raises, the
// currency service's credits and the running stage's chain count. It changes nothing.
#include <optional>

namespace app {

class LevelRunReport {
 public:
  /// Starts watching (once per process; a second call only changes the limit).
  static void Install(std::optional<int> levelLimit);
  static void Uninstall();

  /// Level ends seen since Install.
  static int LevelEnds();
  /// Sum of the currency credited at level ends since Install.
  static double CurrencyCredited();
};

}  // namespace app
