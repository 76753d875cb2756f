// Experience on the shipped content: the unit templates carry the experience adder, the builder
// gives it the preset's experience, a stage's kills add up to its presets' experience, and every
// stage's ladder gives at least one pick from upgrades the catalogue holds.
#include <gtest/gtest.h>

#include "gameplay/chains/ChainUnitBuilder.h"
#include "gameplay/upgrades/AllUpgradesData.h"
#include "gameplay/upgrades/LevelExpProvider.h"
#include "gameplay/upgrades/OnUnitDeathLevelExpAdder.h"
#include "platform/engine/ContentLoader.h"
#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;
using engine::ContentLoader;

// Runs the shipped units, level configs and upgrade catalogue through the real experience path. A
// dying unit raises ExpAddRequest, and the fixture's listener sums the values and counts the
// events, so the tests compare what was paid out with what the presets promise. The unit types
// must be loaded and their service created before a builder or factory makes a unit, which SetUp
// does after the chain fixture's own set-up. The ladder test kills nothing and reads the data
// alone.
struct LevelExperienceContent : ChainFixture {
  void SetUp() override {
    ChainFixture::SetUp();
    auto* units = dynamic_cast<AllUnitsTypesData*>(ContentLoader::LoadAsset("data/chains/AllUnitsTypesData"));
    ASSERT_NE(units, nullptr);
    units->OnServiceCreated();
    // Cleared after loading, so a later count of logged errors covers the test body and not this
    // set-up.
    engine::Debug::ClearCapture();
    gained = LevelExpProvider::ExpAddRequest.Subscribe([this](float v) {
      total += v;
      ++kills;
    });
  }
  float total = 0;
  int kills = 0;
  engine::Subscription gained;
};

TEST_F(LevelExperienceContent, ABuiltUnitGivesItsPresetsExperienceWhenItDies) {
  for (ChainUnitType type : {ChainUnitType::Middle, ChainUnitType::Armored, ChainUnitType::Explosive}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Reset for each type, or the second unit's check would see 6 instead of 3.
    total = 0;
    ChainUnitBuilder builder;
    ChainUnit* unit = builder.Create(type, nullptr).AddUnitParts(1).AddHealth(10).AddExp(3).Get();
    ASSERT_NE(unit, nullptr);
    auto* adder = unit->gameObject()->GetComponent<OnUnitDeathLevelExpAdder>();
    ASSERT_NE(adder, nullptr) << "the template carries the experience adder";
    EXPECT_EQ(adder->addValue, 3.0f);
    EXPECT_EQ(unit->Exp(), 3.0f);
    // The death is raised directly, without damage, so the value can come from the adder alone.
    unit->InvokeOnDeath();
    EXPECT_EQ(total, 3.0f);
    engine::Destroy(unit->gameObject());
    world.Step();
  }
}

TEST_F(LevelExperienceContent, TheFirstLevelsKillsGiveItsPresetsExperience) {
  auto* config = dynamic_cast<LevelConfig*>(ContentLoader::LoadAsset("data/levels/Level1Config"));
  ASSERT_NE(config, nullptr);
  const LevelStageData& stage = config->levelStages[0];
  auto* s = GameObject::Create("Spline")->AddComponent<spline::Spline>();
  s->SetPoints({{0, 0, -60}, {0, 0, 0}});
  HealthBalanceCalculator::Construct(s, &stage);
  const ChainUnitsConfig* chainConfig = stage.unitsData[0].unit.Get();
  float expected = 0;
  // Summed from the same config the chain is built from, so a change to the content moves both
  // sides of the comparison.
  for (const auto& preset : chainConfig->presets) expected += preset.exp;
  factories.push_back(std::make_unique<ChainUnitsFactory>(s, &stage));
  ChainUnitsController* chain = factories.back()->Create(*chainConfig);
  ASSERT_NE(chain, nullptr);
  FeedUntil(chain, chainConfig->presets.size() + 2, 60 * 120);
  ASSERT_TRUE(world.RunUntil([&] {
    // Checked before the hit, so front() is not asked of a chain that has already died. The bound
    // makes a chain that never dies fail the assertion instead of looping on.
    if (chain->IsDead()) return true;
    HitPart(chain->Units().front(), 25.0f);
    return false;
  }, 60 * 300));
  // The count catches what the sum could hide, such as one unit paying twice while another pays
  // nothing.
  EXPECT_EQ(kills, static_cast<int>(chainConfig->presets.size()));
  EXPECT_FLOAT_EQ(total, expected);
  EXPECT_GE(total, static_cast<float>(stage.levelUpgradesData.at(0).requireExp)) << "level 1 gives at least one pick";
}

TEST_F(LevelExperienceContent, EveryStagesLadderOffersCatalogueUpgradesAndReachesAPick) {
  auto* catalogue = dynamic_cast<Core::Upgrades::AllUpgradesData*>(ContentLoader::LoadAsset("data/services/AllUpgradesData"));
  ASSERT_NE(catalogue, nullptr);
  catalogue->OnServiceCreated();
  EXPECT_EQ(Core::Upgrades::AllUpgradesData::All().size(), 6u);
  std::set<Core::Stats::StatType> stats;
  // The set merges repeated stats: if two upgrades with one modifier each changed the same stat,
  // it would hold five entries and not six.
  for (UpgradeData* u : Core::Upgrades::AllUpgradesData::All())
    for (const auto& m : u->modifiers) stats.insert(m.statType);
  EXPECT_EQ(stats.size(), 6u) << "six upgrades on different stats";
  for (int level = 1; level <= 3; ++level) {
    auto* config = dynamic_cast<LevelConfig*>(ContentLoader::LoadAsset("data/levels/Level" + std::to_string(level) + "Config"));
    ASSERT_NE(config, nullptr);
    for (size_t s = 0; s < config->levelStages.size(); ++s) {
      SCOPED_TRACE("level " + std::to_string(level) + " stage " + std::to_string(s + 1));
      const LevelStageData& stage = config->levelStages[s];
      ASSERT_FALSE(stage.levelUpgradesData.empty());
      float exp = 0;
      for (const auto& chain : stage.unitsData)
        for (const auto& preset : chain.unit->presets) exp += preset.exp;
      // Only the first rung is held against the experience of all the stage's chains, since one
      // pick is what a stage has to guarantee.
      EXPECT_GE(exp, static_cast<float>(stage.levelUpgradesData[0].requireExp));
      for (const LevelUpgradesData& rung : stage.levelUpgradesData) {
        EXPECT_GE(rung.upgrades.size(), 3u);
        for (UpgradeData* u : rung.upgrades) {
          ASSERT_NE(u, nullptr);
          // Compares pointers, so a rung's upgrade that is absent from the catalogue fails, and so
          // does one whose id belongs to another entry.
          EXPECT_EQ(Core::Upgrades::AllUpgradesData::GetData(u->id), u);
        }
      }
    }
  }
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

}  // namespace
