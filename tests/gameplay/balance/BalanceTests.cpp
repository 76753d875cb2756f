// The balance formulas as pure functions over the defaults: target damage per second, path time,
// unit and obstacle health, and the clamps for unusable inputs.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/balance/BalanceConfig.h"
#include "gameplay/balance/DamageBalanceCalculator.h"
#include "gameplay/balance/HealthBalanceCalculator.h"
#include "gameplay/balance/PathTimeCalculator.h"
#include "gameplay/chains/ChainUnitsFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using chains_test::ChainFixture;

// The second case needs a tolerance because 38.24 is a result rounded to two decimals. The first,
// level 1 at stage 0, is expected to come out at 18 up to float precision.
TEST(Balance, TargetDamagePerSecondGrowsWithLevelAndStage) {
  EXPECT_FLOAT_EQ(DamageBalanceCalculator::GetTargetDPSOnLevel(1, 0), 18.0f);
  EXPECT_NEAR(DamageBalanceCalculator::GetTargetDPSOnLevel(10, 2), 38.24f, 0.01f);
}

// Both cases use the same 30-unit length and 1.5 base speed, so just the curve decides the time.
// Halving the curve from 1 to 0.5 must double the result: 19.4 x 2 = 38.8. The time is a little
// under the plain quotient 30 / 1.5 = 20, so that quotient can't stand in for the expected value.
TEST(Balance, PathTimeFollowsTheSpeedCurve) {
  struct Case {
    engine::AnimationCurve curve;
    float expected;
  };
  const Case cases[] = {
      {engine::AnimationCurve::Constant(0, 1, 1), 19.4f},
      {engine::AnimationCurve::Constant(0, 1, 0.5f), 38.8f},
  };
  for (const Case& c : cases) EXPECT_NEAR(PathTimeCalculator::GetPathTime(30.0f, 1.5f, c.curve), c.expected, 1e-3f);
}

TEST(Balance, AZeroSpeedCurveOrSpeedIsLoggedAndGivesAFiniteTime) {
  engine::Debug::SetConsoleEnabled(false);
  // The capture is emptied first so that the error count at the end covers just the two calls
  // below.
  engine::Debug::ClearCapture();
  // A curve that is 0 throughout would make the speed 0 and the time infinite. The expected 19.4
  // equals the constant-1 case of the previous test.
  const float stalled = PathTimeCalculator::GetPathTime(30.0f, 1.5f, engine::AnimationCurve::Constant(0, 1, 0));
  EXPECT_TRUE(std::isfinite(stalled));
  EXPECT_NEAR(stalled, 19.4f, 1e-3f);  // counted at the base speed
  // A base speed of 0 leaves nothing to fall back on, so the result is exactly 0 instead of a time
  // at some default speed.
  EXPECT_EQ(PathTimeCalculator::GetPathTime(30.0f, 0.0f, engine::AnimationCurve::Constant(0, 1, 1)), 0.0f);
  EXPECT_GE(engine::Debug::Count(engine::LogType::Error), 2u);
}

// The expected factors fit a divisor rule tested from large to small: a multiple of 5 gives 2.4,
// of 4 gives 1.2, of 3 gives 0.1, of 2 gives 0.3, and the rest give 1. The order matters where
// divisors overlap: 15 is 2.4 and not 0.1, 12 is 1.2 and not 0.1, and 0 divides by all of them and
// takes 2.4.
TEST(Balance, PositionFactorAndGrowthExponent) {
  const std::pair<int, float> factors[] = {{15, 2.4f}, {12, 1.2f}, {9, 0.1f}, {7, 1.0f}, {8, 1.2f}, {14, 0.3f}, {0, 2.4f}, {1, 1.0f}, {2, 0.3f}};
  for (auto [k, f] : factors) EXPECT_FLOAT_EQ(HealthBalanceCalculator::GetUnitIndexModifier(k), f) << k;
  // The exponent steps up at each multiple of 5, as k / 5 in whole numbers does: 4 / 5 = 0, 9 / 5
  // = 1, 10 / 5 = 2.
  const std::pair<int, int> exponents[] = {{4, 0}, {5, 1}, {9, 1}, {10, 2}};
  for (auto [k, e] : exponents) EXPECT_EQ(HealthBalanceCalculator::GetLenghtExponent(k), e) << k;
}

// Prepare must run before Health, because the stage pointer starts null. It can run again in the
// same test: the pointer then moves to the new stage and later Health calls use the new preset
// count.
struct BalanceOnAStage : ChainFixture {
  /// The stage's first chain: `count` presets on a 30-unit spline at speed 1.5, curve 1.
  void Prepare(int count) {
    path->SetPoints({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
    stage = &Stage(Config(Middles(count)));
  }
  int Health(int k) { return engine::Mathf::RoundToInt(HealthBalanceCalculator::GetUnitHealth(path, stage, k)); }
  LevelStageData* stage = nullptr;
};

TEST_F(BalanceOnAStage, UnitHealthByPositionForTwentyAndEightPresets) {
  Prepare(20);
  EXPECT_NEAR(HealthBalanceCalculator::GetTotalHealthOnLevel(), 3366.0f, 0.05f);
  // One preset's even share is 3366 / 20 = 168.3, and the values fit share x position factor x 1.1
  // to the growth exponent. Position 5: 168.3 x 2.4 x 1.1 = 444.3, so 444. Position 20: 168.3 x
  // 2.4 x 1.1^4 = 591.4, so 591.
  const std::pair<int, int> twenty[] = {{1, 168}, {2, 50}, {3, 17}, {4, 202}, {5, 444}, {6, 19}, {10, 489}, {20, 591}};
  for (auto [k, h] : twenty) EXPECT_EQ(Health(k), h) << "position " << k;
  // The obstacle values are tied to the level total: 336.6 is a tenth of 3366, and the rewardable
  // one is half of that.
  EXPECT_NEAR(HealthBalanceCalculator::GetDestroyableObstacleHealth(), 336.6f, 0.01f);
  EXPECT_NEAR(HealthBalanceCalculator::GetRewardableObstacleHealth(), 168.3f, 0.01f);

  Prepare(8);
  // The same factors apply to a share of about 299.2: position 4 is 299.2 x 1.2 = 359 and position
  // 8 is 299.2 x 1.2 x 1.1 = 394.9. The share isn't 3366 / 8 = 420.75, so the level total itself
  // depends on the preset count.
  const int eight[] = {299, 90, 30, 359, 790, 33, 329, 395};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(Health(k), eight[k - 1]) << "position " << k;
}

TEST_F(BalanceOnAStage, PresetsTakeBalanceHealthAndArmoredUnitsRoundHalfToEven) {
  Prepare(20);
  ChainUnitsFactory factory(path, stage);
  // Health comes from the factory's 20-preset stage and not from this three-preset list, hence 168
  // for the first unit, as in the test above.
  ChainUnitsConfig* config = Config({ChainUnitType::Middle, ChainUnitType::Armored, ChainUnitType::Middle});
  config->presets[0].armor = 3;
  config->presets[0].health = 999;  // always replaced
  BalanceConfig::RemoteData rules = BalanceConfig::Remote();
  // Shuffling must be off, since health depends on position and the checks below name units by
  // index. The change is made before OnServiceCreated so that the service starts with it.
  balance->remoteData.shuffleUnitsBeforeCycling = false;
  balance->OnServiceCreated();
  const auto presets = factory.CreateUnitsPresets(config->presets);
  ASSERT_EQ(presets.size(), 3u);
  EXPECT_EQ(presets[0].health, 168);
  EXPECT_EQ(presets[0].armor, 3);  // a non-Armored unit keeps its configured armour
  EXPECT_EQ(presets[1].health, 25);  // 50.49 x 0.5 = 25.245
  EXPECT_EQ(presets[1].armor, 13);   // 50.49 x 0.25 = 12.62
  EXPECT_EQ(presets[2].health, 17);
  EXPECT_EQ(config->presets[0].health, 999);  // the configuration is untouched
  // Ties go to the even neighbour, as the health and armour are rounded.
  const std::pair<float, int> ties[] = {{101.5f, 102}, {25.5f, 26}, {100.5f, 100}, {24.5f, 24}, {2.5f, 2}, {-2.5f, -2}};
  for (auto [v, r] : ties) EXPECT_EQ(engine::Mathf::RoundToInt(v), r) << v;
}

TEST_F(BalanceOnAStage, NoPresetsOrABadRemoteValueIsLoggedAndClamped) {
  Prepare(0);
  // With no presets there is nothing to divide the level's health among, so the result must be
  // kept finite.
  const float health = HealthBalanceCalculator::GetUnitHealth(path, stage, 1);
  EXPECT_TRUE(std::isfinite(health));
  EXPECT_GE(engine::Debug::Count(engine::LogType::Error), 1u);

  Prepare(20);
  // Cleared after Prepare, so that the error counted below comes from the bad remote values.
  engine::Debug::ClearCapture();
  // 3e38 is just under the float maximum of about 3.4e38, so multiplying it by as little as 1.2
  // overflows to infinity. The accepted ceiling of 1e9 also fits a 32-bit int, which matters
  // because health is rounded to an int.
  balance->remoteData.baseDPS = 3e38f;
  balance->remoteData.perkMod = 1e10f;
  balance->OnServiceCreated();
  const float huge = HealthBalanceCalculator::GetUnitHealth(path, stage, 20);
  EXPECT_TRUE(std::isfinite(huge));
  EXPECT_LE(huge, 1e9f);
  EXPECT_GE(engine::Debug::Count(engine::LogType::Error), 1u);
}

TEST_F(BalanceOnAStage, ARemoteTextChangesOnlyTheKeysItNames) {
  // The text names two keys. The other two checks cover both kinds of unnamed key: one changed
  // locally before the service starts, which keeps its local value, and one left at its default.
  HalvoraSpace::HalvoraManager::remoteConfig.BalanceData = R"({"baseDPS": 20, "shuffleUnitsGroupsCount": 3})";
  balance->isOverwriteDataFromRemote = true;
  balance->remoteData.shuffleUnitsBeforeCycling = false;
  balance->OnServiceCreated();
  EXPECT_FLOAT_EQ(BalanceConfig::Remote().baseDPS, 20.0f);
  EXPECT_EQ(BalanceConfig::Remote().shuffleUnitsGroupsCount, 3);
  EXPECT_FALSE(BalanceConfig::Remote().shuffleUnitsBeforeCycling);
  EXPECT_FLOAT_EQ(BalanceConfig::Remote().levelPow, 0.85f);
}

}  // namespace
