#pragma once
// Unit and obstacle health from a damage budget: a chain's total health is
// perkMod x targetDPS x (pathTime + timePenalty x N), N being the preset count of the stage's first
// chain and pathTime that chain's crawl time over the prepared spline; each unit at 1-based
// position k gets total / N x its position factor x lenghtMod^(k / lenghtStep). Single precision.
//
// Construct prepares the spline and the stage for the scene being played. Unusable inputs (no
// stage, no chain, no presets, a health that is not a finite non-negative number) are logged and
// clamped: a count of 0 counts as 1, and a health is kept within [0, 1e9].
#include "gameplay/levels/LevelConfig.h"
#include "platform/spline/Spline.h"

class HealthBalanceCalculator {
 public:
  static inline const spline::Spline* Spline = nullptr;
  static inline const LevelStageData* StageData = nullptr;

  static void Construct(const spline::Spline* spline, const LevelStageData* stageData);
  static float GetTotalHealthOnLevel();
  static float GetUnitIndexModifier(int unitIndex);
  /// The growth exponent of position k (k / lenghtStep, 0 for a step of 0).
  static int GetLenghtExponent(int unitIndex);
  static float GetUnitHealth(const spline::Spline* spline, const LevelStageData* stageData, int unitIndex);
  static float GetArmoredUnitHealth(const spline::Spline* spline, const LevelStageData* stageData, int unitIndex);
  static float GetUnitArmor(const spline::Spline* spline, const LevelStageData* stageData, int unitIndex);
  static float GetDestroyableObstacleHealth();
  static float GetRewardableObstacleHealth();

  /// The preset count of the stage's first chain, at least 1 (a smaller count is logged).
  static int FirstChainPresetsCount(const LevelStageData* stageData);
  /// A health kept within [0, 1e9] (anything else logged).
  static float Sanitized(float health, const char* what);
};
