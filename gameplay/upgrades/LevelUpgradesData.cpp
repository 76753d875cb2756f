/*
 * Draws a rung's offer while steering away from its last ones, with tempUpgrades as the memory
 * carried between calls.
 */
#include "gameplay/upgrades/LevelUpgradesData.h"

#include <algorithm>

#include "core/extensions/RandomExtensions.h"
#include "gameplay/upgrades/UpgradeData.h"

std::vector<UpgradeData*> LevelUpgradesData::GetUpgrades(int count) {
  std::vector<UpgradeData*> pool = upgrades;
  // Each recent entry removes one match: from a, b, c, d with b and c recent, the pool starts as
  // a, d.
  for (UpgradeData* recent : tempUpgrades) {
    auto it = std::find(pool.begin(), pool.end(), recent);
    if (it != pool.end()) pool.erase(it);
  }
  std::vector<UpgradeData*> picked;
  for (int i = 0; i < count; ++i) {
    // An empty pool with an empty recent list logs inside the pick and gives nothing.
    if (pool.empty() && tempUpgrades.empty()) {
      Extensions::GetNotRepeatItem(pool, tempUpgrades, count);
      break;
    }
    UpgradeData* pick = Extensions::GetNotRepeatItem(pool, tempUpgrades, count);
    if (pick != nullptr) picked.push_back(pick);
  }
  return picked;
}
