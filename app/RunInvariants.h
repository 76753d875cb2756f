#pragma once
// What must hold in a whole run, checked at the end of the frame of every level end and printed
// as one line on stdout and in the log:
//
//   Invariants after level end 7: ok
//   Invariants after level end 8: FAILED: currency 1: balance 120 but the tallies give 100; ...
//
// The checks read the saved records (the prefs store), never the game's objects:
//  - currency: for every currency, the balance in "consumables_data" equals the sum of its
//    income tallies minus the sum of its outcome tallies (within 0.01 plus one millionth of
//    the amounts moved, as amounts are 32-bit floats);
//  - items: the unique ids in "inventory_data" are unique, and they are exactly the ids held at
//    the start plus those the game logged as added ("Item added with uniqueID: <id>.") minus
//    those it logged as removed ("Item removed with uniqueID: <id>."); a removal is only taken
//    while a merge or a recycle is under way (between the inventory's removal and its merge or
//    recycle report in the same frame), any other removal is a failure;
//  - position: the saved "game_level" and "game_level_stage" equal the position the last level
//    and stage analytics events imply (a stage start: its level and stage; a won stage: the next
//    stage, or the next level's first when its level was completed with it; a lost one: the
//    level's first stage);
//  - log: no error or exception line since the previous check other than those on the short
//    allow-list in RunInvariants.cpp (each with its reason).
// Failures are listed once, in the check that finds them. Finish prints the run's summary:
//
//   Invariants over 30 level ends: ok
//
// It only watches (the log, the analytics events through the fake Java side, the inventory's
// reports) and reads the store; it changes nothing. Times: frames, no clock.
#include <string>
#include <vector>

namespace app {

class RunInvariants {
 public:
  /// Starts watching. Call after LevelRunReport::Install (it chains onto the same event
  /// observer and checks after the level-end line is out). Once per process.
  static void Install();
  /// Prints the run's summary line (when any level ended) and stops watching.
  static void Finish();
  static void Uninstall();

  /// Checks made, and those of them that failed.
  static int Checks();
  static int FailedChecks();
  /// The failures of the last check ("" when it passed).
  static std::string LastFailures();

  /// Whether an error line is one the run expects.
  static bool IsExpectedError(const std::string& text);
};

}  // namespace app
