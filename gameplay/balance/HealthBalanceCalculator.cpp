/*
 * Turns the target damage per second and the chain's crawl time into one total health, then shares
 * it out among units and obstacles. Construct has to run first, because the total reads the static
 * Spline and StageData; these are plain pointers, so both objects must outlive the calls that use
 * them. Nothing is cached here: each health call works out the total again from the current
 * balance record.
 */
#include "gameplay/balance/HealthBalanceCalculator.h"

#include <cmath>
#include <string>

#include "gameplay/balance/BalanceConfig.h"
#include "gameplay/balance/DamageBalanceCalculator.h"
#include "gameplay/balance/PathTimeCalculator.h"
#include "gameplay/chains/ChainUnitsConfig.h"
#include "platform/engine/Debug.h"

namespace {
constexpr float kMaxHealth = 1e9f;

const ChainUnitsConfig* FirstChain(const LevelStageData* stageData) {
  if (!stageData || stageData->unitsData.empty()) return nullptr;
  return stageData->unitsData.front().unit.Get();
}
}  // namespace

void HealthBalanceCalculator::Construct(const spline::Spline* spline, const LevelStageData* stageData) {
  Spline = spline;
  StageData = stageData;
}

// Used as a divisor by the callers, so it must not return 0.
int HealthBalanceCalculator::FirstChainPresetsCount(const LevelStageData* stageData) {
  const ChainUnitsConfig* chain = FirstChain(stageData);
  const int count = chain ? static_cast<int>(chain->presets.size()) : 0;
  if (count >= 1) return count;
  engine::Debug::LogError("HealthBalanceCalculator: the stage's first chain has no presets; its health is shared as "
                          "by one unit.");
  return 1;
}

// NaN fails the range test as well, so it is logged and becomes 0; positive infinity becomes 1e9
// and negative infinity 0.
float HealthBalanceCalculator::Sanitized(float health, const char* what) {
  if (std::isfinite(health) && health >= 0.0f && health <= kMaxHealth) return health;
  engine::Debug::LogError(std::string("HealthBalanceCalculator: the ") + what + " came out as " +
                          std::to_string(health) + "; it is kept within 0 to 1e9.");
  if (std::isnan(health) || health < 0.0f) return 0.0f;
  return kMaxHealth;
}

float HealthBalanceCalculator::GetTotalHealthOnLevel() {
  const auto& r = BalanceConfig::Remote();
  const ChainUnitsConfig* chain = FirstChain(StageData);
  const int n = chain ? static_cast<int>(chain->presets.size()) : 0;
  float pathTime = 0.0f;
  if (Spline && chain && StageData)
    pathTime = PathTimeCalculator::GetPathTime(*Spline, chain->baseMoveSpeed, StageData->splineSpeedLimitsCurve);
  else
    engine::Debug::LogError("HealthBalanceCalculator: no spline or stage chain is prepared; the path time is 0.");
  // With the default constants, a target of 18, a path time of 20 and 10 presets, this is 5 x (18
  // x (20 + 0.9 x 10)) = 2610.
  const float total = r.perkMod * (DamageBalanceCalculator::GetTargetDPSOnLevel() * (pathTime + r.timePenalty * static_cast<float>(n)));
  return Sanitized(total, "total chain health");
}

// The order of the tests decides positions with several divisors: 20 takes the factor for 5, 12
// the one for 4 and 6 the one for 3. Only even positions that none of these catch, such as 2 or
// 14, reach the last return.
float HealthBalanceCalculator::GetUnitIndexModifier(int k) {
  const auto& r = BalanceConfig::Remote();
  if (k % 5 == 0) return r.healthDispersionMod5;
  if (k % 4 == 0) return r.healthDispersionMod4;
  if (k % 3 == 0) return r.healthDispersionMod3;
  if (k % 2 != 0) return r.healthDispersionMod1;
  return r.healthDispersionMod2;
}

// Integer division makes the growth go in steps: with a step of 5, positions 1 to 4 give 0 and 5
// to 9 give 1.
int HealthBalanceCalculator::GetLenghtExponent(int k) {
  const int step = BalanceConfig::Remote().lenghtStep;
  return step == 0 ? 0 : k / step;
}

// The total comes from the prepared stage but the divisor from the argument, so pass the stage
// given to Construct. A share of 100 at position 10 gives 100 x 2.4 x 1.1^2, about 290, by
// default.
float HealthBalanceCalculator::GetUnitHealth(const spline::Spline*, const LevelStageData* stageData, int k) {
  const auto& r = BalanceConfig::Remote();
  const float share = GetTotalHealthOnLevel() / static_cast<float>(FirstChainPresetsCount(stageData));
  const float health = share * GetUnitIndexModifier(k) * std::pow(r.lenghtMod, static_cast<float>(GetLenghtExponent(k)));
  return Sanitized(health, "unit health");
}

float HealthBalanceCalculator::GetArmoredUnitHealth(const spline::Spline* spline, const LevelStageData* stageData, int k) {
  return Sanitized(GetUnitHealth(spline, stageData, k) * BalanceConfig::Remote().armoredUnitHealthMult, "armored unit health");
}

float HealthBalanceCalculator::GetUnitArmor(const spline::Spline* spline, const LevelStageData* stageData, int k) {
  return Sanitized(GetUnitHealth(spline, stageData, k) * BalanceConfig::Remote().armoredUnitAmorMult, "unit armor");
}

float HealthBalanceCalculator::GetDestroyableObstacleHealth() {
  const float share = GetTotalHealthOnLevel() / static_cast<float>(FirstChainPresetsCount(StageData));
  return Sanitized(share * BalanceConfig::Remote().destroyableObstacleHealthMult, "destroyable obstacle health");
}

float HealthBalanceCalculator::GetRewardableObstacleHealth() {
  const float share = GetTotalHealthOnLevel() / static_cast<float>(FirstChainPresetsCount(StageData));
  return Sanitized(share * BalanceConfig::Remote().rewardableObstacleHealthMult, "rewardable obstacle health");
}
