// The experience flow of a stage and the picks: thresholds, the offer after its delay, applying
// a pick, experience that arrives during an offer, the picks carried to later stages, rerolls.
#include <gtest/gtest.h>

#include "gameplay/upgrades/LevelExpProvider.h"
#include "gameplay/upgrades/LevelUpgradesController.h"
#include "gameplay/upgrades/UpgradesScreen.h"
#include "tests/gameplay/upgrades/UpgradesFixture.h"

namespace upgradestest {
namespace {

// Drives a LevelUpgradesController by requests alone: kills arrive as ExpAddRequest, picks as
// UpgradesSelectedRequest, and the level states it raises are collected in a trace. Experience
// fills the bar, a full bar starts a pick when its animation ends, the threshold is taken off the
// experience, and the screen follows after a delay. A finished pick moves the ladder on and adds
// to the service's list, which outlives the controller. Tests that expect a pick to start from
// experience show the progress bar first, because no pick starts without it.
struct LevelUpgradesControllerTest : UpgradesFixture {
  void SetUp() override {
    UpgradesFixture::SetUp();
    damage = MakeUpgrade("damage", StatType::AttackDamage, 5);
    speed = MakeUpgrade("speed", StatType::AttacksPerSecond, 2, StatModifierType::Multiplier);
    pierce = MakeUpgrade("pierce", StatType::ProjectilePiercing, 1);
    crit = MakeUpgrade("crit", StatType::CriticalChance, 0.1f);
    Boot(MakeCatalogue({damage, speed, pierce, crit}));
    damageStat = PlayerStat(StatType::AttackDamage, 10);
    speedStat = PlayerStat(StatType::AttacksPerSecond, 1);
    // Three rungs at 10, 20 and 30 with the same four upgrades, so tests tell the rungs apart by
    // threshold.
    for (int exp : {10, 20, 30}) {
      LevelUpgradesData rung;
      rung.requireExp = exp;
      rung.upgrades = {damage, speed, pierce, crit};
      ladder.push_back(rung);
    }
    // Subscribed last, so state changes raised while booting would not appear in the trace.
    states = Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe(
        [this](LevelState s) { trace.push_back(static_cast<int>(s)); });
  }

  LevelUpgradesController* MakeController() {
    engine::GameObject* go = engine::GameObject::Create("LevelUpgradesController");
    LevelUpgradesController* c = go->AddComponent<LevelUpgradesController>();
    // The controller hands out pointers into this ladder (a test compares one with &ladder[2]), so
    // the vector must not be resized or destroyed while the controller is in use.
    c->Initialize(ladder, player);
    return c;
  }

  void Kill(float exp) { LevelExpProvider::ExpAddRequest(exp); }
  // Answers -1 when there is no bar, which fails a comparison with a real fill instead of
  // dereferencing null.
  float BarFill() { return UpgradesUIProvider::ProgressBar() ? UpgradesUIProvider::ProgressBar()->FillAmount() : -1; }
  // Skips the screen, so a pick can be applied even when no offer was opened.
  void Pick(const std::vector<std::string>& ids) { UpgradesUIProvider::UpgradesSelectedRequest(ids); }

  UpgradeData *damage{}, *speed{}, *pierce{}, *crit{};
  Stat *damageStat{}, *speedStat{};
  std::vector<LevelUpgradesData> ladder;
  std::vector<int> trace;
  engine::Subscription states;
  static constexpr int UpgradesStarted = static_cast<int>(LevelState::UpgradesStarted);
  static constexpr int UpgradesCompleted = static_cast<int>(LevelState::UpgradesCompleted);
};

TEST_F(LevelUpgradesControllerTest, TheThirdKillFillsTheBarAndTheOfferFollowsOneSecondAfterTheAnimation) {
  LevelUpgradesController* c = MakeController();
  UpgradesUIProvider::ShowProgressBar();
  world.RunSeconds(0.5);
  Kill(4);
  Kill(4);
  world.RunSeconds(1.0);
  // 8 of 10 experience fills 0.8 of the bar and is not enough for a pick.
  EXPECT_NEAR(BarFill(), 0.8f, 1e-5f);
  EXPECT_TRUE(trace.empty());
  Kill(4);  // 12 of 10
  EXPECT_EQ(c->CurrentExpValue(), 12.0f);
  EXPECT_TRUE(trace.empty()) << "the pick waits for the bar's animation";
  ASSERT_TRUE(world.RunUntil([&] { return !trace.empty(); }, 60));
  EXPECT_EQ(trace, (std::vector<int>{UpgradesStarted}));
  // Starting the pick takes the threshold off: 12 - 10 = 2. The rung has not moved yet, so the bar
  // shows 2 of 10.
  EXPECT_FLOAT_EQ(c->CurrentExpValue(), 2.0f);
  EXPECT_NEAR(BarFill(), 0.2f, 1e-5f);
  // 0.9 s and then 0.15 s more bracket the one-second delay: no screen just before it, a screen
  // just after.
  world.RunSeconds(0.9);
  EXPECT_EQ(UpgradesUIProvider::Screen(), nullptr);
  world.RunSeconds(0.15);
  ASSERT_NE(UpgradesUIProvider::Screen(), nullptr);
  // The threshold stays at rung 1 while the offer is open; only the pick moves it to 20.
  EXPECT_EQ(c->ExpValueToUpgrade(), 10.0f);

  Pick({"damage"});
  EXPECT_EQ(trace, (std::vector<int>{UpgradesStarted, UpgradesCompleted}));
  EXPECT_EQ(c->CurrentUpgradeIndex(), 1);
  EXPECT_EQ(c->ExpValueToUpgrade(), 20.0f);
  // The bar shows what is left over against the new threshold.
  EXPECT_NEAR(BarFill(), 0.1f, 1e-5f);
  // The flat modifier gives 10 + 5 = 15.
  EXPECT_FLOAT_EQ(damageStat->Value(), 15.0f);
  ASSERT_EQ(service->currentUpgrades.size(), 1u);
  EXPECT_EQ(service->currentUpgrades[0], damage);
}

TEST_F(LevelUpgradesControllerTest, PastTheLastRungEveryPickUsesTheLastRung) {
  LevelUpgradesController* c = MakeController();
  // Five picks on three rungs: the index counts on to 5 while the rung in use stays at the last
  // one, index 2.
  for (int i = 0; i < 5; ++i) Pick({"pierce"});
  EXPECT_EQ(c->CurrentUpgradeIndex(), 5);
  EXPECT_EQ(c->CurrentUpgradeData(), &ladder[2]);
  EXPECT_EQ(c->ExpValueToUpgrade(), 30.0f);
}

TEST_F(LevelUpgradesControllerTest, PicksApplyTheirModifiersInOrderAndAnUnknownIdAppliesNothing) {
  MakeController();
  Pick({"damage", "damage", "speed"});
  // Two flat bonuses give 10 + 5 + 5 = 20, and the service's list records the repeated id as two
  // entries.
  EXPECT_FLOAT_EQ(damageStat->Value(), 20.0f) << "an id listed twice applies twice";
  EXPECT_FLOAT_EQ(speedStat->Value(), 2.0f);
  EXPECT_EQ(service->currentUpgrades, (std::vector<UpgradeData*>{damage, damage, speed}));

  // Cleared so that the trace below holds the unknown pick's state alone.
  trace.clear();
  Pick({"no_such_upgrade"});
  EXPECT_TRUE(LogHas("no upgrade has the id \"no_such_upgrade\""));
  // Nothing is applied (not the catalogue's last upgrade either), but the pick still ends.
  EXPECT_FLOAT_EQ(damageStat->Value(), 20.0f);
  Stat* critStat = nullptr;
  EXPECT_FALSE(player->stats->TryGetStat(StatType::CriticalChance, critStat));
  EXPECT_EQ(service->currentUpgrades.size(), 3u);
  EXPECT_EQ(trace, (std::vector<int>{UpgradesCompleted}));
}

TEST_F(LevelUpgradesControllerTest, ExperienceDuringAnOpenOfferIsKeptForTheNextOfferAndPausesOnce) {
  LevelUpgradesController* c = MakeController();
  UpgradesUIProvider::ShowProgressBar();
  world.RunSeconds(0.5);
  // Exactly the threshold is enough and leaves 0, so the 25 counted later comes from the two kills
  // during the offer.
  Kill(10);
  ASSERT_TRUE(world.RunUntil([&] { return UpgradesUIProvider::Screen() != nullptr; }, 200));
  EXPECT_TRUE(c->IsOfferOpen());
  // Kills still in flight while the offer is open: 25 experience, more than the next threshold.
  Kill(15);
  Kill(10);
  world.RunSeconds(2.0);
  EXPECT_EQ(trace, (std::vector<int>{UpgradesStarted})) << "the chains are paused once";
  EXPECT_FLOAT_EQ(c->CurrentExpValue(), 25.0f);

  // The pick applied: the kept experience reaches rung 2's 20 and starts the next offer.
  Click(UpgradesUIProvider::Screen()->views[0]->selectButton->gameObject());
  Click(UpgradesUIProvider::Screen()->applyButton->gameObject());
  EXPECT_EQ(trace, (std::vector<int>{UpgradesStarted, UpgradesCompleted}));
  // The kept 25 less rung 2's threshold of 20 leaves 5, without another kill.
  ASSERT_TRUE(world.RunUntil([&] { return trace.size() == 3; }, 120));
  EXPECT_EQ(trace.back(), UpgradesStarted);
  EXPECT_FLOAT_EQ(c->CurrentExpValue(), 5.0f);
  // The old screen may still be hiding with its selected card, so the wait also asks for a screen
  // without a selection, which is the new offer.
  ASSERT_TRUE(world.RunUntil([&] { return UpgradesUIProvider::Screen() != nullptr && !UpgradesUIProvider::Screen()->SelectedView(); }, 200));
}

TEST_F(LevelUpgradesControllerTest, AnOfferOpenedElsewherePausesOnceToo) {
  LevelUpgradesController* c = MakeController();
  UpgradesUIProvider::ShowProgressBar();
  world.RunSeconds(0.5);
  // The state is raised from outside the controller, which must then treat an offer as open: the
  // 12 experience passes rung 1's 10 but raises no second UpgradesStarted.
  GameLevelsManager::ChangeLevelState(LevelState::UpgradesStarted);  // an obstacle's reward
  Kill(12);
  world.RunSeconds(2.0);
  EXPECT_EQ(trace, (std::vector<int>{UpgradesStarted}));
  EXPECT_EQ(UpgradesUIProvider::Screen(), nullptr);
  Pick({"crit"});  // the reward applied: the ladder moves to rung 2 (20)
  world.RunSeconds(1.0);
  EXPECT_EQ(trace, (std::vector<int>{UpgradesStarted, UpgradesCompleted}));
  // 12 is below the new threshold of 20, so it stays whole. The next 8 reach 20 exactly and leave
  // 0.
  EXPECT_FLOAT_EQ(c->CurrentExpValue(), 12.0f);
  Kill(8);
  ASSERT_TRUE(world.RunUntil([&] { return trace.size() == 3; }, 120));
  EXPECT_EQ(trace.back(), UpgradesStarted);
  EXPECT_FLOAT_EQ(c->CurrentExpValue(), 0.0f);
}

TEST_F(LevelUpgradesControllerTest, NoPickStartsAfterTheStageEndsAndAnOfferPendingThenIsDropped) {
  LevelUpgradesController* c = MakeController();
  UpgradesUIProvider::ShowProgressBar();
  world.RunSeconds(0.5);
  Kill(10);
  ASSERT_TRUE(world.RunUntil([&] { return !trace.empty(); }, 60));
  // Falls inside the delay between UpgradesStarted and the screen, so the pending offer must not
  // open on a failed stage.
  GameLevelsManager::ChangeLevelState(LevelState::Failed);
  world.RunSeconds(1.5);
  EXPECT_EQ(UpgradesUIProvider::Screen(), nullptr);
  // Counted up to the threshold of 10, yet the trace must not grow after Failed.
  Kill(10);
  world.RunSeconds(1.5);
  EXPECT_EQ(trace, (std::vector<int>{UpgradesStarted, static_cast<int>(LevelState::Failed)}));
  // A revive lets the counted experience start a pick with the next kill.
  GameLevelsManager::ChangeLevelState(LevelState::Revive);
  Kill(1);
  // The fourth entry follows UpgradesStarted, Failed and Revive. No pick was completed, so the
  // threshold is still 10, and 10 + 1 - 10 leaves 1.
  ASSERT_TRUE(world.RunUntil([&] { return trace.size() == 4; }, 60));
  EXPECT_EQ(trace.back(), UpgradesStarted);
  EXPECT_FLOAT_EQ(c->CurrentExpValue(), 1.0f);
}

TEST_F(LevelUpgradesControllerTest, ExperienceWithoutABarIsCountedButStartsNoPick) {
  LevelUpgradesController* c = MakeController();
  Kill(15);
  world.RunSeconds(2.0);
  EXPECT_TRUE(trace.empty());
  EXPECT_FLOAT_EQ(c->CurrentExpValue(), 15.0f);
  // Once a bar exists the next kill carries the total to 16, and the pick that starts takes 10 and
  // leaves 6.
  UpgradesUIProvider::ShowProgressBar();
  Kill(1);
  ASSERT_TRUE(world.RunUntil([&] { return !trace.empty(); }, 60));
  EXPECT_FLOAT_EQ(c->CurrentExpValue(), 6.0f);
}

TEST_F(LevelUpgradesControllerTest, PicksOfEarlierStagesReachTheNextStagesPlayerAndALossEmptiesThem) {
  {
    // Stage 1 and stage 2 each pick damage.
    for (int stage = 0; stage < 2; ++stage) {
      LevelUpgradesController* c = MakeController();
      Pick({"damage"});
      // The controller goes with its stage while the list stays in the service, which is what
      // carries the picks over.
      engine::Destroy(c->gameObject());
      world.Step();
    }
  }
  ASSERT_EQ(service->currentUpgrades.size(), 2u);
  // Stage 3: a fresh player, 0.1 s after Started.
  engine::GameObject* fresh = engine::GameObject::Create("Player3");
  // Replaced before MakeController, which passes the current player to Initialize.
  player = fresh->AddComponent<TestPlayer>();
  Stat* stage3Damage = PlayerStat(StatType::AttackDamage, 10);
  MakeController();
  GameLevelsManager::ChangeLevelState(LevelState::Started);
  // 0.05 s and then 0.15 s lie on either side of the 0.1 s delay. The two carried damage picks
  // then add 5 each: 10 becomes 20.
  world.RunSeconds(0.05);
  EXPECT_FLOAT_EQ(stage3Damage->Value(), 10.0f);
  world.RunSeconds(0.1);
  EXPECT_FLOAT_EQ(stage3Damage->Value(), 20.0f);
  // Losing the stage empties the list.
  GameLevelsManager::ClearUpgradesRequested();
  EXPECT_TRUE(service->currentUpgrades.empty());
}

TEST_F(LevelUpgradesControllerTest, ARerollOffersCatalogueUpgradesOnTheOpenScreen) {
  MakeController();
  UpgradesUIProvider::ShowUpgradesScreen({damage, speed, pierce});
  UpgradesScreen* screen = UpgradesUIProvider::Screen();
  ASSERT_NE(screen, nullptr);
  // Each draw leaves the pool, so the second 0 means speed: index 3 of damage, speed, pierce,
  // crit, then index 0 of the first three, then index 0 of speed and pierce.
  engine::Random::ScriptInts({3, 0, 0});  // crit, then damage, then speed
  UpgradesUIProvider::RefreshUpgradesRequest();
  // Read through the pointer taken before the reroll, so the cards must change on the open screen
  // and not on a new one.
  EXPECT_EQ(screen->views[0]->ID(), "crit");
  EXPECT_EQ(screen->views[1]->ID(), "damage");
  EXPECT_EQ(screen->views[2]->ID(), "speed");
}

TEST_F(LevelUpgradesControllerTest, TheStatsOfADestroyedPlayerAreNoLongerTouched) {
  LevelUpgradesController* c = MakeController();
  EXPECT_EQ(LevelUpgradesController::StatsProvider(), player->StatsProvider());
  engine::Destroy(player->gameObject());
  // The stats are asked for again after a step, once the destruction has been carried out.
  world.Step();
  EXPECT_EQ(LevelUpgradesController::StatsProvider(), nullptr);
  Pick({"damage"});  // applies to nobody, but the pick ends
  EXPECT_EQ(c->CurrentUpgradeIndex(), 1);
  // Taking the controller down after its player must also leave the static provider null, not
  // pointing at freed stats.
  engine::Destroy(c->gameObject());
  world.Step();
  EXPECT_EQ(LevelUpgradesController::StatsProvider(), nullptr);
}

}  // namespace
}  // namespace upgradestest
