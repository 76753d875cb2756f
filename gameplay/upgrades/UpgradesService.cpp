/*
 * Keeps picked upgrades as plain pointers in one growing list, emptied at the start of the service
 * and whenever a clear is requested.
 */
#include "gameplay/upgrades/UpgradesService.h"

#include "gameplay/levels/GameLevelsManager.h"

void UpgradesService::OnServiceCreated() {
  currentUpgrades.clear();
  clearRequested = GameLevelsManager::ClearUpgradesRequested.Subscribe([this] { ClearUpgrades(); });
}

void UpgradesService::OnServiceDestroyed() { clearRequested.Reset(); }

void UpgradesService::AddUpgrades(const std::vector<UpgradeData*>& upgrades) {
  // An upgrade picked twice stays in twice.
  currentUpgrades.insert(currentUpgrades.end(), upgrades.begin(), upgrades.end());
}

void UpgradesService::ClearUpgrades() { currentUpgrades = {}; }
