// The offer rules: the rung's no-repeat draw, the catalogue look-ups, and the removal and bounded
// replacement of upgrades whose stats are capped.
#include <gtest/gtest.h>

#include <set>

#include "gameplay/upgrades/LevelUpgradesController.h"
#include "gameplay/upgrades/LevelUpgradesData.h"
#include "tests/gameplay/upgrades/UpgradesFixture.h"

namespace upgradestest {
namespace {

using Core::Upgrades::AllUpgradesData;

std::vector<std::string> Ids(const std::vector<UpgradeData*>& list) {
  std::vector<std::string> ids;
  for (const UpgradeData* u : list) ids.push_back(u != nullptr ? u->id : "null");
  return ids;
}

struct UpgradeOfferTest : UpgradesFixture {};

TEST_F(UpgradeOfferTest, ARungsSecondOfferTakesTheLeftOverUpgradeAndTheTwoOldestOfTheFirst) {
  UpgradeData* a = MakeUpgrade("a", StatType::AttackDamage);
  UpgradeData* b = MakeUpgrade("b", StatType::AttacksPerSecond);
  UpgradeData* c = MakeUpgrade("c", StatType::ProjectilePiercing);
  UpgradeData* d = MakeUpgrade("d", StatType::CriticalChance);
  LevelUpgradesData rung;
  rung.upgrades = {a, b, c, d};
  // First offer: pool [a b c d] picks index 2 (c), then [a b d] index 0 (a), then [b d] index 1 (d).
  engine::Random::ScriptInts({2, 0, 1});
  EXPECT_EQ(Ids(rung.GetUpgrades(3)), (std::vector<std::string>{"c", "a", "d"}));
  EXPECT_EQ(Ids(rung.TempUpgrades()), (std::vector<std::string>{"c", "a", "d"}));
  // Second offer: only b is left; then the oldest recent entries come back one at a time.
  engine::Random::ScriptInts({0, 0, 0});
  EXPECT_EQ(Ids(rung.GetUpgrades(3)), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(Ids(rung.TempUpgrades()), (std::vector<std::string>{"d", "b", "c", "a"}));
  // The recent list never holds more than count + 1 entries.
  for (int i = 0; i < 5; ++i) {
    std::vector<UpgradeData*> offer = rung.GetUpgrades(3);
    EXPECT_EQ(offer.size(), 3u);
    EXPECT_EQ(std::set<UpgradeData*>(offer.begin(), offer.end()).size(), 3u) << "an offer of a pool of 4 repeats";
    EXPECT_LE(rung.TempUpgrades().size(), 4u);
  }
}

TEST_F(UpgradeOfferTest, AnEmptyRungLogsAndOffersNothing) {
  LevelUpgradesData rung;
  EXPECT_TRUE(rung.GetUpgrades(3).empty());
  EXPECT_TRUE(LogHas("It's impossible to get a random element from empty list."));
}

TEST_F(UpgradeOfferTest, TheCatalogueKeepsTheFirstOfTwoEqualIdsAndAnUnknownIdIsNone) {
  UpgradeData* first = MakeUpgrade("same", StatType::AttackDamage);
  UpgradeData* second = MakeUpgrade("same", StatType::Health);
  UpgradeData* other = MakeUpgrade("other", StatType::CriticalChance);
  Boot(MakeCatalogue({first, second, other}));
  EXPECT_TRUE(LogHas("upgrade id \"same\" is listed twice"));
  EXPECT_EQ(AllUpgradesData::GetData("same"), first);
  EXPECT_EQ(AllUpgradesData::GetData("other"), other);
  EXPECT_EQ(AllUpgradesData::All().size(), 2u);
  engine::Debug::ClearCapture();
  EXPECT_EQ(AllUpgradesData::GetData("missing"), nullptr);
  EXPECT_TRUE(LogHas("no upgrade has the id \"missing\""));
  // Draws of several are all different while the catalogue is large enough.
  for (int i = 0; i < 10; ++i) {
    std::vector<UpgradeData*> two = AllUpgradesData::GetRandomData(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
  }
}

TEST_F(UpgradeOfferTest, CappedUpgradesAreReplacedByCatalogueUpgradesThatChangeNoneOfTheirStats) {
  UpgradeData* damage = MakeUpgrade("damage", StatType::AttackDamage);
  UpgradeData* speed = MakeUpgrade("speed", StatType::AttacksPerSecond);
  UpgradeData* crit = MakeUpgrade("crit", StatType::CriticalChance);
  UpgradeData* pierce = MakeUpgrade("pierce", StatType::ProjectilePiercing);
  UpgradeData* twoCapped = MakeUpgrade("two", StatType::CriticalChance);
  twoCapped->modifiers.push_back(StatModifier(StatType::CriticalDamage, 1, StatModifierType::Flat, "test"));
  Boot(MakeCatalogue({damage, speed, crit, pierce, twoCapped}));
  PlayerStat(StatType::AttackDamage, 10);
  PlayerStat(StatType::CriticalChance, 1, true);
  PlayerStat(StatType::CriticalDamage, 2, true);

  struct Case {
    const char* name;
    std::vector<UpgradeData*> offer;
    std::vector<int> draws;  // catalogue indices drawn for the replacements
    std::vector<std::string> expected;
  } cases[] = {
      // crit is capped: the first draw (crit again) shares its stat and is dropped, the next fits.
      {"one capped", {damage, crit, speed}, {2, 3}, {"damage", "speed", "pierce"}},
      // two capped stats put the upgrade twice on the capped list: one pass draws twice and can add
      // two replacements, so the offer holds four.
      {"two capped stats", {damage, twoCapped, speed}, {0, 3}, {"damage", "speed", "damage", "pierce"}},
      {"nothing capped", {damage, speed, pierce}, {}, {"damage", "speed", "pierce"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Random::ClearScripts();
    for (int i : c.draws) engine::Random::ScriptInts({i});
    EXPECT_EQ(Ids(LevelUpgradesController::ReplaceCappedUpgrades(c.offer, player->StatsProvider(), 3)), c.expected);
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  }
  // Without the player's stats nothing counts as capped.
  EXPECT_EQ(Ids(LevelUpgradesController::ReplaceCappedUpgrades({crit, twoCapped}, nullptr, 3)),
            (std::vector<std::string>{"crit", "two"}));
}

TEST_F(UpgradeOfferTest, AnOfferThatCannotBeFilledEndsShortInsteadOfDrawingForEver) {
  UpgradeData* crit = MakeUpgrade("crit", StatType::CriticalChance);
  UpgradeData* crit2 = MakeUpgrade("crit2", StatType::CriticalChance, 2);
  UpgradeData* damage = MakeUpgrade("damage", StatType::AttackDamage);
  Boot(MakeCatalogue({crit, crit2}));
  PlayerStat(StatType::CriticalChance, 1, true);
  // Every catalogue upgrade shares the capped stat: the draws stop at their bound.
  std::vector<UpgradeData*> offer = LevelUpgradesController::ReplaceCappedUpgrades({damage, crit}, player->StatsProvider(), 3);
  EXPECT_EQ(Ids(offer), (std::vector<std::string>{"damage"}));
  EXPECT_TRUE(LogHas("The upgrade offer holds 1 of 3 upgrades"));
  // A short draw with nothing capped (an exhausted rung) also ends at once.
  engine::Debug::ClearCapture();
  EXPECT_EQ(Ids(LevelUpgradesController::ReplaceCappedUpgrades({damage}, player->StatsProvider(), 3)),
            (std::vector<std::string>{"damage"}));
  EXPECT_TRUE(LogHas("The upgrade offer holds 1 of 3 upgrades"));
}

}  // namespace
}  // namespace upgradestest
