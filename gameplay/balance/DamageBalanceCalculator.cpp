/*
 * Computes the expected damage per second from the published balance record and the current level
 * and stage.
 */
#include "gameplay/balance/DamageBalanceCalculator.h"

#include <cmath>

#include "gameplay/balance/BalanceConfig.h"
#include "gameplay/levels/GameLevelsManager.h"

float DamageBalanceCalculator::GetBaseDPS() { return BalanceConfig::Remote().baseDPS; }

float DamageBalanceCalculator::GetTargetDPSOnLevel() {
  return GetTargetDPSOnLevel(GameLevelsManager::CurrentLevelIndex(), GameLevelsManager::CurrentStageIndex());
}

float DamageBalanceCalculator::GetTargetDPSOnLevel(int level, int stage) {
  const auto& r = BalanceConfig::Remote();
  // The + 1 keeps stage 0 from zeroing the growth term: by default, level 1 at stage 0 gives 17 +
  // 1 x 1 = 18.
  return r.baseDPS + std::pow(static_cast<float>(level), r.levelPow * r.levelMult) *
                         std::pow(static_cast<float>(stage + 1), r.stagePow);
}
