// The level rewards service: the currency formula in single precision with its rounding to tens,
// the item rules (no items on the first levels, fixed lists, rolls by outcome), bad tables and
// remote values, and the shipped rewards.
#include "meta/rewards/AllLevelsRewardsData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "publisher_sdk/HalvoraManager.h"

namespace {

using Core::InventorySystem::Inventory::InventoryItem;
using Core::InventorySystem::Inventory::InventoryItemsPreset;
using Core::InventorySystem::Inventory::InventoryRarity;
using engine::Debug;
using engine::LogType;

// Tests edit `record`, `presets` or the generator pointers and then call Start, which copies them
// into a new service. The two presets hold one item each, so an item's id tells which rarity was
// drawn.
struct LevelRewardsDataTest : ::testing::Test {
  std::unique_ptr<AllLevelsRewardsData> rewards = engine::DataAsset::Create<AllLevelsRewardsData>("Rewards");
  std::unique_ptr<InventoryItemsPreset> common = engine::DataAsset::Create<InventoryItemsPreset>("Common");
  std::unique_ptr<InventoryItemsPreset> rare = engine::DataAsset::Create<InventoryItemsPreset>("Rare");
  std::unique_ptr<Rarity_WeightedGenerator> forWin = engine::DataAsset::Create<Rarity_WeightedGenerator>("Win");
  std::unique_ptr<Rarity_WeightedGenerator> forFail = engine::DataAsset::Create<Rarity_WeightedGenerator>("Fail");

  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    // The remote config is static, so a text set by one test would still be there in the next one
    // without this reset.
    HalvoraSpace::HalvoraManager::remoteConfig = {};
    engine::Random::InitState(7);
    common->rarity = InventoryRarity::Common;
    common->items = {InventoryItem("helmet_01", "", 1, InventoryRarity::Common)};
    rare->rarity = InventoryRarity::Rare;
    rare->items = {InventoryItem("gun_01", "", 1, InventoryRarity::Rare)};
    // Each generator has a single entry, which makes the draw certain: a win rolls Rare and so
    // gun_01, a loss rolls Common and so helmet_01.
    forWin->default_DataToGeneration = {{InventoryRarity::Rare, 1}};
    forFail->default_DataToGeneration = {{InventoryRarity::Common, 1}};
    presets = {common.get(), rare.get()};
  }

  /// A new service object with `record`, `presets` and the generators, created. (A service keeps
  /// the record it was first created with as its authored one.)
  void Start(bool fromRemote = false) {
    rewards = engine::DataAsset::Create<AllLevelsRewardsData>("Rewards");
    rewards->remoteData = record;
    rewards->itemsPresets = presets;
    rewards->itemsRarityGeneratorForWin = winGenerator;
    rewards->itemsRarityGeneratorForFail = failGenerator;
    rewards->isOverwriteDataFromRemote = fromRemote;
    // This comes after all the fields are set, because the tables are checked here: the bad tables
    // test finds its errors right after Start.
    rewards->OnServiceCreated();
  }

  AllLevelsRewardsData::RemoteData record;
  std::vector<InventoryItemsPreset*> presets;
  // These two are initialised from forWin and forFail, so they must stay declared below them;
  // members are initialised in declaration order. A test sets one to null to run without that
  // generator.
  Rarity_WeightedGenerator* winGenerator = forWin.get();
  Rarity_WeightedGenerator* failGenerator = forFail.get();

  void Formula(float valueConst, float valueMultiplier, float valuePower) {
    // Replaces the whole list, so exactly one currency is paid.
    record.resourcesRewardsData = {{"Coins", ConsumableType::SoftCurrency, valueConst, valueMultiplier, valuePower}};
  }

  static std::vector<std::string> Ids(const std::vector<InventoryItem>& items) {
    std::vector<std::string> ids;
    for (const InventoryItem& i : items) ids.push_back(i.id);
    return ids;
  }
};

TEST_F(LevelRewardsDataTest, CurrencyFormulaIsSinglePrecisionRoundedToTens) {
  struct Case {
    float valueConst, valueMultiplier, valuePower;
    int level;
    float expected;
  };
  // level ^ power x const x multiplier, to the nearest ten with halves to even; a positive amount
  // below five keeps its own whole value.
  const std::vector<Case> cases = {
      {3, 1, 0, 7, 3},       {25, 1, 0, 7, 20},  {35, 1, 0, 7, 40},   {20, 1, 1.2f, 12, 390},
      {20, 1, 1.2f, 1, 20}, {20, 1, 1.2f, 2, 50}, {20, 1, 1.2f, 3, 70}, {4.5f, 1, 0, 1, 4},
      {10, 2.5f, 1, 2, 50}, {0, 1, 1, 5, 0},
  };
  for (const Case& c : cases) {
    // The record has to change before Start, since a running service works on the copy it was
    // given.
    Formula(c.valueConst, c.valueMultiplier, c.valuePower);
    Start();
    const std::vector<Consumable> paid = AllLevelsRewardsData::GetResourcesReward(c.level);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].type, ConsumableType::SoftCurrency);
    EXPECT_EQ(paid[0].value, c.expected) << c.valueConst << " " << c.valuePower << " at level " << c.level;
  }
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(LevelRewardsDataTest, EveryFormulaPaysInListOrderAndABrokenOnePaysNothing) {
  // The Gems product is too large for a float and becomes infinite; Minus comes to 12 x -50 =
  // -600. Both are paid as 0 with one error each, and they keep their place in the list, so the
  // result still has an entry per formula.
  record.resourcesRewardsData = {{"Coins", ConsumableType::SoftCurrency, 20, 1, 1.2f},
                                              {"Gems", ConsumableType::HardCurrency, 1e30f, 1e30f, 1},
                                              {"Minus", ConsumableType::Energy, -50, 1, 1}};
  Start();
  const std::vector<Consumable> paid = AllLevelsRewardsData::GetResourcesReward(12);
  ASSERT_EQ(paid.size(), 3u);
  EXPECT_EQ(paid[0], Consumable(ConsumableType::SoftCurrency, 390));
  EXPECT_EQ(paid[1], Consumable(ConsumableType::HardCurrency, 0));
  EXPECT_EQ(paid[2], Consumable(ConsumableType::Energy, 0));
  EXPECT_EQ(Debug::Count(LogType::Error), 2u);
}

TEST_F(LevelRewardsDataTest, ItemsFollowTheLevelAndTheOutcome) {
  record.itemsRewardsData = {
      {5, {InventoryItem("boots_01", "template", 3, InventoryRarity::Epic), InventoryItem("armor_01", "", 2, InventoryRarity::Uncommon)}}};
  // The flags are set on the authored item to show that a reward does not carry them over; level
  // and rarity do carry over.
  record.itemsRewardsData[0].items[0].isEquipped = true;
  record.itemsRewardsData[0].items[0].isNew = true;
  Start();

  // With the record's default settings level 1 gives no items on either outcome, and level 2 is
  // the first that does.
  EXPECT_TRUE(AllLevelsRewardsData::GetItemsReward(1, true).empty()) << "below levelsWithoutItems";
  EXPECT_TRUE(AllLevelsRewardsData::GetItemsReward(1, false).empty());
  EXPECT_EQ(Ids(AllLevelsRewardsData::GetItemsReward(2, true)), (std::vector<std::string>{"gun_01", "gun_01"}))
      << "two items rolled by the win generator";
  EXPECT_EQ(Ids(AllLevelsRewardsData::GetItemsReward(2, false)), std::vector<std::string>{"helmet_01"})
      << "one item rolled by the fail generator";

  // A fixed list replaces the roll for a win: two listed items come out in list order, and the
  // generator's gun_01 does not appear.
  const std::vector<InventoryItem> fixed = AllLevelsRewardsData::GetItemsReward(5, true);
  EXPECT_EQ(Ids(fixed), (std::vector<std::string>{"boots_01", "armor_01"}));
  EXPECT_EQ(fixed[0].level, 3);
  EXPECT_EQ(fixed[0].rarity, InventoryRarity::Epic);
  EXPECT_FALSE(fixed[0].isEquipped);
  EXPECT_FALSE(fixed[0].isNew);
  EXPECT_EQ(Ids(AllLevelsRewardsData::GetItemsReward(5, false)), std::vector<std::string>{"helmet_01"})
      << "a loss on a level with fixed items rolls";

  // GetData follows the same item rules, so a win on level 5 carries the two fixed items.
  const LevelRewardsData data = AllLevelsRewardsData::GetData(5, true);
  EXPECT_EQ(data.items.size(), 2u);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(LevelRewardsDataTest, BadTablesAndCountsAreLoggedNotThrown) {
  // Two rows for the same level: the first is kept and the second is reported.
  record.itemsRewardsData = {{4, {InventoryItem("first", "", 1, InventoryRarity::Common)}},
                                          {4, {InventoryItem("second", "", 1, InventoryRarity::Common)}}};
  auto secondCommon = engine::DataAsset::Create<InventoryItemsPreset>("Common2");
  secondCommon->rarity = InventoryRarity::Common;
  secondCommon->items = {InventoryItem("other", "", 1, InventoryRarity::Common)};
  presets = {common.get(), nullptr, secondCommon.get()};  // no Rare preset now
  Start();
  // One error each for the repeated level 4, the null preset and the second Common preset. The
  // first Common preset stays in use, so a loss still gives helmet_01 and not "other".
  EXPECT_EQ(Debug::Count(LogType::Error), 3u) << ::testing::PrintToString(Debug::Texts(LogType::Error));
  EXPECT_EQ(Ids(AllLevelsRewardsData::GetItemsReward(4, true)), std::vector<std::string>{"first"});
  EXPECT_EQ(Ids(AllLevelsRewardsData::GetItemsReward(3, false)), std::vector<std::string>{"helmet_01"});

  Debug::ClearCapture();
  EXPECT_TRUE(AllLevelsRewardsData::GetItemsReward(3, true).empty()) << "the win generator draws Rare, which has no preset";
  // A win rolls two items by default, and each failed draw logs its own error.
  EXPECT_EQ(Debug::Count(LogType::Error), 2u);

  Debug::ClearCapture();
  // Counts outside the range are brought into it: 1000 is cut to MaxRolledItems and -3 gives no
  // items.
  record.itemsCountPerFail = 1000;
  record.itemsCountPerWin = -3;
  Start();
  EXPECT_EQ(AllLevelsRewardsData::GetItemsReward(3, false).size(), static_cast<size_t>(AllLevelsRewardsData::MaxRolledItems));
  EXPECT_TRUE(AllLevelsRewardsData::GetItemsReward(3, true).empty());

  failGenerator = nullptr;
  record.itemsCountPerFail = 1;
  Start();
  // Cleared after Start, because the bad tables are still in place and would log their errors
  // again; only the missing generator's error is to be counted.
  Debug::ClearCapture();
  EXPECT_TRUE(AllLevelsRewardsData::GetItemsReward(3, false).empty());
  EXPECT_EQ(Debug::Count(LogType::Error), 1u);
}

TEST_F(LevelRewardsDataTest, TheRemoteTextOverlaysTheAuthoredRecordOnlyWhenSwitchedOn) {
  Formula(20, 1, 1.2f);
  // The text names only some members. Its formula list replaces the authored one as a whole, and
  // its power of 0 makes the amount 3 on every level.
  HalvoraSpace::HalvoraManager::remoteConfig.LevelsRewardsData =
      R"({"failRewardMultiplier":0.5,"calculatedRewardMultiplier":true,"levelsWithoutItems":4,
          "resourcesRewardsData":[{"resourceType":2,"valueConst":3,"valueMultiplier":1,"valuePower":0}]})";
  Start();
  // Without the switch the text is ignored, and the authored 0.3 stays.
  EXPECT_FLOAT_EQ(AllLevelsRewardsData::Remote().failRewardMultiplier, 0.3f);
  EXPECT_EQ(AllLevelsRewardsData::Instance(), rewards.get());

  Start(true);
  EXPECT_FLOAT_EQ(AllLevelsRewardsData::Remote().failRewardMultiplier, 0.5f);
  EXPECT_TRUE(AllLevelsRewardsData::Remote().calculatedRewardMultiplier);
  EXPECT_EQ(AllLevelsRewardsData::Remote().itemsCountPerWin, 2) << "absent members keep the authored value";
  EXPECT_EQ(AllLevelsRewardsData::GetResourcesReward(12), std::vector<Consumable>{Consumable(ConsumableType::HardCurrency, 3)});
  // levelsWithoutItems is now 4, so level 3, which rolled items under the default, gives none.
  EXPECT_TRUE(AllLevelsRewardsData::GetItemsReward(3, true).empty());

  // A broken text is logged and changes nothing; a later start begins again from the authored record.
  HalvoraSpace::HalvoraManager::remoteConfig.LevelsRewardsData = "{not json";
  Debug::ClearCapture();
  Start(true);
  EXPECT_GE(Debug::Count(LogType::Error), 1u);
  // Back to 0.3 and not the 0.5 of the previous start: the overlay went to that service's data and
  // never reached `record`.
  EXPECT_FLOAT_EQ(AllLevelsRewardsData::Remote().failRewardMultiplier, 0.3f);
  EXPECT_EQ(AllLevelsRewardsData::GetResourcesReward(12), std::vector<Consumable>{Consumable(ConsumableType::SoftCurrency, 390)});
}

// Runs without the fixture, so it clears the log and the remote config itself, and it reads the
// real asset in place of hand-made tables.
TEST(LevelRewardsContent, TheShippedRewardsPayTheirFormulaAndEveryDrawHasAPreset) {
  Debug::SetConsoleEnabled(false);
  Debug::ClearCapture();
  HalvoraSpace::HalvoraManager::remoteConfig = {};
  auto* shipped = dynamic_cast<AllLevelsRewardsData*>(engine::ContentLoader::LoadAsset("data/services/AllLevelsRewardsData"));
  ASSERT_NE(shipped, nullptr);
  shipped->OnServiceCreated();
  EXPECT_EQ(Debug::Count(LogType::Error), 0u) << ::testing::PrintToString(Debug::Texts(LogType::Error));
  std::vector<float> wins;
  for (int level : {1, 2, 3, 12}) wins.push_back(AllLevelsRewardsData::GetResourcesReward(level).at(0).value);
  EXPECT_EQ(wins, (std::vector<float>{20, 50, 70, 390}));
  EXPECT_FLOAT_EQ(AllLevelsRewardsData::Remote().failRewardMultiplier, 0.3f);
  // A rarity that can be drawn without a preset would cost the player an item and log an error, so
  // every generated rarity of both generators must lead to a preset with items.
  for (Rarity_WeightedGenerator* g : {shipped->itemsRarityGeneratorForWin, shipped->itemsRarityGeneratorForFail}) {
    ASSERT_NE(g, nullptr);
    for (const auto& [rarity, weight] : g->GetGeneratedValues()) {
      auto preset = AllLevelsRewardsData::ItemsPresetsByRarity().find(rarity);
      ASSERT_NE(preset, AllLevelsRewardsData::ItemsPresetsByRarity().end()) << static_cast<int>(rarity);
      EXPECT_FALSE(preset->second->items.empty());
    }
  }
  // The draws are random here, so the roll is repeated; one failed draw would leave fewer than two
  // items.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(AllLevelsRewardsData::GetItemsReward(2, true).size(), 2u);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

}  // namespace
