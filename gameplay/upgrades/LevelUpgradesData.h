#pragma once
// One rung of a stage's upgrade ladder: the experience that reaches its pick and the pool its
// offers are drawn from. The rung remembers what it offered last (tempUpgrades, runtime only):
// the rung lives in the level catalogue, which is loaded once per process, so that memory is kept
// across stages and levels for the life of the process.
#include <vector>

class UpgradeData;

struct LevelUpgradesData {
  /// Stored with the rung; not read by the game.
  int upgradeNumber = 0;
  /// The experience needed to reach this rung's pick.
  int requireExp = 10;
  /// The rung's pool of offers.
  std::vector<UpgradeData*> upgrades;

  /// `count` upgrades drawn one after another with the no-repeat pick: the pool is `upgrades`
  /// less one occurrence of each recent entry, the recent list is tempUpgrades and the window is
  /// `count`, so the recent list keeps at most count + 1 entries. A draw from an empty pool and an
  /// empty recent list logs an error and adds nothing, so the list may come back short.
  std::vector<UpgradeData*> GetUpgrades(int count);

  /// The upgrades offered most recently from this rung, oldest first.
  const std::vector<UpgradeData*>& TempUpgrades() const { return tempUpgrades; }
  void ClearTempUpgrades() { tempUpgrades.clear(); }

  template <class V>
  void Fields(V& v) {
    v("upgradeNumber", upgradeNumber);
    v("requireExp", requireExp);
    v("upgrades", upgrades);
  }

 private:
  std::vector<UpgradeData*> tempUpgrades;
};
