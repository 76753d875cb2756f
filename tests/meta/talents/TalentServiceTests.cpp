/*
 * Checks TalentService from pricing to persistence: what a talent costs, which bonus an index
 * gives, and how purchases by currency or by ad are recorded, reloaded and migrated. Main and ad
 * talents are kept in two separate index lists, and the order within them is the purchase order.
 * BuyTalent pays and records, BuyAdTalent records once its ad succeeds, and PurchaseTalent records
 * without payment. Remote cost records take effect at a relaunch, so those tests set the text
 * first and then restart.
 */
#include "meta/talents/TalentService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;
using engine::Debug;
using engine::LogType;
constexpr ConsumableType Soft = ConsumableType::SoftCurrency;

struct TalentServiceTest : MetaFixture {};

TEST_F(TalentServiceTest, CostsFollowTheFormulaRoundedTwiceToTens) {
  Boot();
  // The first twelve rows are consecutive, with steps shrinking from 60 to 20, so an error in
  // either rounding shows up as a wrong ten. Indices 19, 49 and 99 guard the growth far beyond
  // them.
  const std::pair<int, float> costs[] = {{0, 200}, {1, 260},  {2, 310},  {3, 350},  {4, 380},  {5, 410},
                                         {6, 440}, {7, 460},  {8, 480},  {9, 500},  {10, 520}, {11, 540},
                                         {19, 660}, {49, 960}, {99, 1260}};
  for (auto [index, cost] : costs) {
    const Consumable c = TalentService::GetTalentCost(index);
    EXPECT_EQ(c.value, cost) << index;
    EXPECT_EQ(c.type, Soft);
  }
  EXPECT_EQ(TalentService::TargetTalentIndex(), 0);
}

TEST_F(TalentServiceTest, BonusesRepeatTheirListAndAreHandedOutInPurchaseOrder) {
  // Talents open once the level index reaches 2, as the last test shows, so the purchase tests
  // start there.
  Boot(2);
  EXPECT_EQ(TalentService::GetTalentModifier(4, false), Flat(StatType::Health, 20));  // 4 modulo 3
  // Ad index 5 wraps round to the same bonus as ad index 2, which is bought below.
  EXPECT_EQ(TalentService::GetTalentModifier(5, true), Flat(StatType::AttackDamage, 3));
  for (int i : {0, 1}) EXPECT_TRUE(Talents().PurchaseTalent(i, false));
  EXPECT_TRUE(Talents().PurchaseTalent(2, true));
  EXPECT_TRUE(Talents().PurchaseTalent(0, true));
  std::vector<StatModifier> bonuses = Talents().GetTalentsModifiers();
  // Ad talent 2 was bought before ad talent 0, so its attack damage comes ahead of the critical
  // chance; sorting by index would swap the last two.
  EXPECT_EQ(bonuses, (std::vector<StatModifier>{Flat(StatType::AttackDamage, 2), Flat(StatType::Health, 20),
                                                Flat(StatType::AttackDamage, 3), Flat(StatType::CriticalChance, 0.02f)}));
  // Copies: changing one changes nothing of the talents.
  bonuses[0].value = 99;
  EXPECT_EQ(Talents().GetTalentsModifiers()[0].value, 2.0f);
  EXPECT_EQ(Stored("talents_data"), R"({"purchasedTalents":[0,1],"purchasedAdTalents":[2,0],"talentsStatesData":[]})");
  EXPECT_TRUE(TalentService::HasPurchasedTalent(2, true));
  // Index 2 is owned as an ad talent alone. The same number in the main list is a different
  // talent.
  EXPECT_FALSE(TalentService::HasPurchasedTalent(2, false));
}

TEST_F(TalentServiceTest, ATalentBoughtTwiceIsPaidAndRecordedOnce) {
  Boot(2);
  Trace();
  Resources().Add(Soft, 1000, "test");
  EXPECT_TRUE(Talents().BuyTalent(0));
  EXPECT_FALSE(Talents().BuyTalent(0));  // the second tap
  // One payment of 200 from 1000. The 800 left would also cover talent 5 at 410, so the refusal of
  // that one below is about order, not money.
  EXPECT_EQ(Resources().GetValue(Soft), 800.0f);
  EXPECT_EQ(TalentService::saveData.purchasedTalents, std::vector<int>{0});
  // Out of order, or recorded without paying for the wrong index: refused.
  EXPECT_FALSE(Talents().BuyTalent(5));
  EXPECT_FALSE(Talents().PurchaseTalent(0, false));
  EXPECT_TRUE(Talents().PurchaseTalent(1, true));
  EXPECT_FALSE(Talents().PurchaseTalent(1, true));
  EXPECT_FALSE(Talents().PurchaseTalent(-1, true));
  // Recording ad talent 1 directly has cost nothing, and the refused calls have left the balance
  // alone.
  EXPECT_EQ(Resources().GetValue(Soft), 800.0f);
  EXPECT_EQ(Without("power"), (std::vector<std::string>{"talent 0 main", "talent 1 ad"}));
  EXPECT_TRUE(Debug::Contains("Something wrong: talent 0 cannot be bought now; nothing is spent."));

  // Not enough for talent 1 (260): nothing spent, nothing recorded.
  Resources().SetValue(Soft, 259, "currency_income_console");
  // Availability takes the balance into account: talent 1 is next in line, but one unit is
  // missing.
  EXPECT_FALSE(Talents().HasAvailableTalent());
  EXPECT_FALSE(Talents().BuyTalent(1));
  EXPECT_EQ(Resources().GetValue(Soft), 259.0f);
  // Exactly the cost is enough and leaves 0.
  Resources().SetValue(Soft, 260, "currency_income_console");
  EXPECT_TRUE(Talents().BuyTalent(1));
  EXPECT_EQ(Resources().GetValue(Soft), 0.0f);
  EXPECT_EQ(Resources().saveData.consumablesAnalyticsData.back().place, "currency_outcome_talents");
  // The tally adds up payments made under the same place: 200 for talent 0 and 260 for talent 1.
  EXPECT_EQ(Resources().saveData.consumablesAnalyticsData.back().consumable.value, 460.0f);

  // A listener of the payment that buys again is refused: the talent is paid once.
  Resources().SetValue(Soft, 10000, "currency_income_console");
  // The listener runs while the outer purchase is still in progress, so the service must already
  // refuse talent 2 at that moment. A second payment of 310 would leave 9380 instead of 9690.
  engine::Subscription again = Resources().OnValueRemoved.Subscribe(
      [&](ConsumableType, float, const std::string&) { EXPECT_FALSE(Talents().BuyTalent(2)); });
  EXPECT_TRUE(Talents().BuyTalent(2));
  EXPECT_EQ(Resources().GetValue(Soft), 10000.0f - 310.0f);
  EXPECT_EQ(TalentService::saveData.purchasedTalents, (std::vector<int>{0, 1, 2}));
}

TEST_F(TalentServiceTest, AdTalentsAreRecordedWhenTheAdEndsWithSuccess) {
  Boot(2);
  // True means that the ad was started, not that the talent is owned; ownership follows when the
  // ad closes with success.
  EXPECT_TRUE(Talents().BuyAdTalent(1));
  EXPECT_EQ(ads->calls, std::vector<std::string>{"ShowRewarded rew_talent"});
  EXPECT_FALSE(TalentService::HasPurchasedTalent(1, true));
  ads->CloseRewarded(true);
  EXPECT_TRUE(TalentService::HasPurchasedTalent(1, true));

  // Ad talents need not be bought in order: 0 is still accepted after 1.
  EXPECT_TRUE(Talents().BuyAdTalent(0));
  ads->CloseRewarded(false);
  EXPECT_FALSE(TalentService::HasPurchasedTalent(0, true));

  ads->rewardedReady = false;
  EXPECT_FALSE(Talents().BuyAdTalent(0));
  EXPECT_FALSE(Talents().BuyAdTalent(1));  // already bought: no ad is asked for
  EXPECT_EQ(TalentService::saveData.purchasedAdTalents, std::vector<int>{1});

  // With rewarded ads switched off by the pack the talent is recorded at once.
  Saved().autoRvEnabled.SetValue(true);
  // No rewarded ad is ready at this point, yet the purchase succeeds, because with this setting
  // the ad is skipped altogether.
  EXPECT_TRUE(Talents().BuyAdTalent(2));
  EXPECT_EQ(TalentService::saveData.purchasedAdTalents, (std::vector<int>{1, 2}));
}

TEST_F(TalentServiceTest, OldSavesAreMigratedOnceAndSavedAtEveryStart) {
  engine::Prefs::SetString("talents_data", R"({"purchasedTalents":[],"purchasedAdTalents":[],"talentsStatesData":[)"
                                           R"({"id":"t0","state":5},{"id":"t1","state":5},{"id":"t2","state":10},{"id":"t3","state":5}]})");
  Boot();
  // t3 has the same state as t0 and t1 but is not taken over. The entry with state 10 sets the
  // limit, and the indices up to and including it, 0 to 2, count as purchased.
  EXPECT_EQ(TalentService::saveData.purchasedTalents, (std::vector<int>{0, 1, 2}));
  const std::string migrated = Stored("talents_data");
  EXPECT_EQ(migrated, R"({"purchasedTalents":[0,1,2],"purchasedAdTalents":[],"talentsStatesData":[)"
                      R"({"id":"t0","state":5},{"id":"t1","state":5},{"id":"t2","state":10},{"id":"t3","state":5}]})");
  std::vector<std::string> saves;
  // Subscribed after the first start, so the list holds just what the relaunch saves: one local
  // save, although the record no longer changes.
  engine::Subscription s = Core::Infrastructure::Saves::SaveLoadSystem::OnSaved.Subscribe(
      [&](const std::string& key, const std::string&, bool cloud) {
        if (key == "talents_data") saves.push_back(cloud ? "cloud" : "local");
      });
  Relaunch();
  EXPECT_EQ(TalentService::saveData.purchasedTalents, (std::vector<int>{0, 1, 2}));
  // The old states stay in the record after migration, so a second start must recognise that the
  // work is done and not add the indices again.
  EXPECT_EQ(Stored("talents_data"), migrated);
  EXPECT_EQ(saves, std::vector<std::string>{"local"});

  // Negative indices in a damaged record are left out.
  engine::Prefs::SetString("talents_data", R"({"purchasedTalents":[0],"purchasedAdTalents":[-3,1]})");
  Relaunch();
  // Just the bad index -3 is dropped; the valid 1 beside it survives.
  EXPECT_EQ(TalentService::saveData.purchasedAdTalents, std::vector<int>{1});
  EXPECT_TRUE(Debug::Contains(LogType::Error, "negative talent indices are left out"));
}

TEST_F(TalentServiceTest, OpeningAsksForTheTabBeforeAnnouncingAndBadRemoteCostsAreRefused) {
  std::vector<std::string> order;
  // The listener notes whether talents already count as available when the tab is requested. The
  // tab has to be asked for first, so that it can exist by the time the opening is announced.
  engine::Subscription tab = TalentService::CreateTalentsTabRequest.Subscribe([&] {
    order.push_back(TalentService::IsAvailable() ? "tab after" : "tab before");
  });
  engine::Subscription open = TalentService::OnAvailable.Subscribe([&] { order.push_back("available"); });
  Boot(1);
  EXPECT_TRUE(order.empty());
  Saved().gameLevelIndex.SetValue(2);
  EXPECT_EQ(order, (std::vector<std::string>{"tab before", "available"}));

  int shows = 0;
  engine::Subscription show = TalentService::ShowTalentsTabRequest.Subscribe([&] { ++shows; });
  Talents().ShowTalentsTab();
  EXPECT_EQ(shows, 1);

  for (const char* text : {R"({"talentCostMult":0})", R"({"upgradeMod":-2})", R"({"talentCostConst":-1})"}) {
    HalvoraSpace::HalvoraManager::remoteConfig.TalentsData = text;
    // Cleared on each pass, so that an error logged for the previous text cannot satisfy the check
    // for this one.
    Debug::ClearCapture();
    Relaunch();
    EXPECT_TRUE(Debug::Contains(LogType::Error, "[REMOTECONFIG] TalentsData: ")) << text;
    EXPECT_EQ(TalentService::GetTalentCost(0).value, 200.0f) << text;
  }
  HalvoraSpace::HalvoraManager::remoteConfig.TalentsData = R"({"talentCostConst":50,"availableAfterLevel":5})";
  Relaunch();
  EXPECT_EQ(TalentService::GetTalentCost(0).value, 100.0f);
  // The level index was last set to 2, which is below the new limit of 5, so talents that were
  // open are closed again.
  EXPECT_FALSE(TalentService::IsAvailable());
  // The remote talent lists are never applied at start-up.
  HalvoraSpace::HalvoraManager::remoteConfig.TalentsUpgradesData = R"({"talentsModifiersOrder":[{"statType":2,"modifierType":1,"value":9}]})";
  Relaunch();
  EXPECT_EQ(TalentService::GetTalentModifier(0, false), Flat(StatType::AttackDamage, 2));
  // Applying the lists takes this explicit call; after it index 0 gives 9 instead of 2.
  catalogue.talents->HandleRemoteData();
  EXPECT_EQ(TalentService::GetTalentModifier(0, false).value, 9.0f);
}

}  // namespace
