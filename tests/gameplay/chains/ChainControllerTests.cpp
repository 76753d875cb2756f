// Chains built by the factory and stepped frame by frame at 1/60 s: feeding, hit routing, death
// counting and gap closing, disable sources, and the unit graphs (armour, explosions).
#include <gtest/gtest.h>

#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;

// Chain builds a chain from a list of types and stores it, and U(i) indexes its current units: 0
// is the head and presets start at 1. Indices shift as units die, so tests keep a pointer to any
// unit they want to check after its death.
struct ChainScenario : ChainFixture {
  void SetUp() override {
    ChainFixture::SetUp();
    balance->remoteData.shuffleUnitsBeforeCycling = false;  // keep the configured order
    balance->OnServiceCreated();
  }
  ChainUnitsController* chain = nullptr;
  int deaths = 0;
  // A member, so the listener outlives the helper that sets it. Calling Chain again replaces it
  // along with the chain, but the death count carries on.
  engine::Subscription death;
  /// A chain of `types`, fed until its tail has joined.
  void Chain(std::vector<ChainUnitType> types, bool withTail = true) {
    chain = Build(Config(std::move(types)));
    ASSERT_NE(chain, nullptr);
    death = chain->OnDeath.Subscribe([this](ChainUnitsController&) { ++deaths; });
    // The two extra units are the head and the tail. Without this wait just the head has joined
    // when the helper returns.
    if (withTail) FeedUntil(chain, chain->Config()->presets.size() + 2);
  }
  ChainUnit* U(size_t i) { return chain->Units().at(i); }
};

TEST_F(ChainScenario, TheHeadJoinsInsideCreateAndUnitsJoinOnePerFrameAsRoomAppears) {
  chain = Build(Config(Middles(3)));
  ASSERT_EQ(chain->Units().size(), 1u);
  EXPECT_EQ(U(0)->Type(), ChainUnitType::Start);
  EXPECT_TRUE(chain->IsMoving());
  size_t last = 1;
  // The limit of 2000 frames, about 33 s, ends the loop if feeding stalls. Within it the list may
  // grow by at most one unit per frame.
  for (int frame = 0; frame < 2000 && chain->Units().size() < 5; ++frame) {
    world.Step();
    EXPECT_LE(chain->Units().size(), last + 1);
    last = chain->Units().size();
  }
  ASSERT_EQ(chain->Units().size(), 5u);
  EXPECT_EQ(chain->Units().back()->Type(), ChainUnitType::End);
  // Each unit joined once the part before it had left room: they stand in order along the path.
  for (size_t i = 1; i < chain->UnitsParts().size(); ++i)
    EXPECT_GT(DistanceOf(chain->UnitsParts()[i - 1]->transform()), DistanceOf(chain->UnitsParts()[i]->transform()));
}

TEST_F(ChainScenario, AStoppedFactoryFeedsNothingUntilResumed) {
  chain = Build(Config(Middles(2)));
  // Create has already added the head, so a stopped factory leaves the count at 1 and not 0.
  factories.back()->Stop();
  world.RunSeconds(3.0);
  EXPECT_EQ(chain->Units().size(), 1u);
  factories.back()->Resume();
  FeedUntil(chain, 4);
}

TEST_F(ChainScenario, HitsOnTheHeadAndTailGoToTheirNeighbours) {
  Chain(Middles(1));
  const float full = HealthOf(U(1));
  const float head = HealthOf(U(0));
  const float tail = HealthOf(U(2));
  // The amounts differ so that the sum shows which hit is missing: 1 + 2 + 3 = 6, and a loss of 4
  // would mean the tail's hit never arrived.
  HitPart(U(0), 1);
  HitPart(U(2), 2);
  HitPart(U(1), 3);
  EXPECT_FLOAT_EQ(HealthOf(U(1)), full - 6);
  EXPECT_FLOAT_EQ(HealthOf(U(0)), head);
  EXPECT_FLOAT_EQ(HealthOf(U(2)), tail);
}

TEST_F(ChainScenario, AChainOfTwoIgnoresHitsAndTheLastJoinedUnitIsShieldedUntilTheTailJoins) {
  Chain(Middles(2), false);
  // Stops at head and one unit, the state in which hits on either do nothing.
  FeedUntil(chain, 2);
  const float full = HealthOf(U(1));
  HitPart(U(0), 5);
  HitPart(U(1), 5);
  EXPECT_FLOAT_EQ(HealthOf(U(1)), full);  // head and one unit: untouchable
  FeedUntil(chain, 3);
  // Two presets make a chain of four, so at three units the last one is still a Middle unit. Its
  // hit goes to U(1), as a tail's would.
  ASSERT_NE(U(2)->Type(), ChainUnitType::End);
  HitPart(U(2), 5);  // the last unit so far passes its hit forward
  EXPECT_FLOAT_EQ(HealthOf(U(1)), full - 5);
}

TEST_F(ChainScenario, DeathsRemoveUnitsAndCloseGapsUntilTheLastEndsTheChainOnce) {
  Chain(Middles(5));
  for (int k = 1; k <= 4; ++k) {
    // The list closes up after each death, so index 1 is again the first unit behind the head.
    ChainUnit* victim = U(1);
    HitPart(victim, HealthOf(victim));
    EXPECT_TRUE(victim->IsDead());
    // Seven units at the start, so 6, 5, 4 and 3 remain. The dead unit leaves the list during the
    // hit itself, before any frame runs.
    EXPECT_EQ(chain->Units().size(), static_cast<size_t>(7 - k));
    EXPECT_FALSE(chain->IsMoving()) << "the chain stands while the gap closes";
    EXPECT_TRUE(chain->IsClosingGap());
    // The two waits bracket the 0.57 s pause: still standing after 33 frames, moving again after
    // 36.
    world.RunSeconds(0.55);
    EXPECT_FALSE(chain->IsMoving());
    world.RunSeconds(0.05);
    EXPECT_TRUE(chain->IsMoving()) << "moving again 0.57 s after death " << k;
  }
  // Head, one Middle unit and tail are left. Killing this one ends the chain: it counts as the
  // fifth death, yet the unit itself is disabled and not marked dead.
  ChainUnit* last = U(1);
  HitPart(last, HealthOf(last));
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(chain->DeadUnitsCount(), 5);
  EXPECT_TRUE(chain->IsDead());
  EXPECT_FALSE(last->IsDead());
  EXPECT_TRUE(last->IsDisabled());
  EXPECT_EQ(chain->Units().size(), 2u) << "the last dead unit leaves the lists too";
  for (ChainUnit* u : chain->Units()) EXPECT_TRUE(u->IsDisabled());
  // The chain holds itself under its own source name, so it stays stopped after its death.
  EXPECT_EQ(chain->DisableChainSources(), std::vector<std::string>{"chain_unit_controller"});
  world.RunSeconds(1.0);
  EXPECT_EQ(deaths, 1);
}

TEST_F(ChainScenario, ADeathWhileDisabledStartsNoGapClosing) {
  Chain(Middles(3));
  // Stopped before the hit. The unit still leaves the list, 5 down to 4, but no gap closing
  // begins.
  chain->DisableChain("level_controller", false);
  HitPart(U(1), HealthOf(U(1)));
  EXPECT_EQ(chain->Units().size(), 4u);
  EXPECT_FALSE(chain->IsClosingGap());
  EXPECT_FALSE(chain->IsMoving());
}

TEST_F(ChainScenario, TheChainMovesOnlyOnceEveryDisableSourceIsReleased) {
  Chain(Middles(1));
  struct Op {
    bool disable;
    const char* source;
    bool enabledAfter;
  };
  // In the first run the same source disables twice and a single release is enough. In the second,
  // releasing one of two sources leaves the chain stopped. Each run ends with the chain enabled,
  // so the next can reuse it.
  const std::vector<std::vector<Op>> runs = {
      {{true, "level_controller", false}, {true, "level_controller", false}, {false, "level_controller", true}},
      {{true, "level_controller", false}, {true, "state_behavior", false}, {false, "level_controller", false},
       {false, "state_behavior", true}},
  };
  for (const auto& run : runs) {
    for (const Op& op : run) {
      if (op.disable) chain->DisableChain(op.source, false);
      else chain->EnableChain(op.source);
      EXPECT_EQ(!chain->IsDisabled(), op.enabledAfter) << op.source;
      EXPECT_EQ(chain->IsMoving(), op.enabledAfter) << op.source;
    }
  }
}

TEST_F(ChainScenario, AnArmouredUnitLosesItsArmourThenItsHealth) {
  Chain({ChainUnitType::Middle, ChainUnitType::Armored, ChainUnitType::Middle});
  ChainUnit* armored = U(2);
  // One frame is run before the stats are read.
  world.Step();
  Core::Stats::Stat* armorStat = nullptr;
  ASSERT_TRUE(armored->StatsProvider()->TryGetStat(Core::Stats::StatType::Armor, armorStat));
  const float armor = armorStat->Value();
  const float health = armored->StatsProvider()->GetStat(Core::Stats::StatType::Health)->Value();
  // While armour remains, the unit's health reads as the armour value and not as its health stat.
  EXPECT_FLOAT_EQ(HealthOf(armored), armor);
  ASSERT_NE(armored->UnitParts().front()->GetComponentInChildren<UnitArmor>(), nullptr);
  // A hit of exactly the armour value removes the armour without killing. Real health shows up
  // within two frames, and the armour piece is gone within a further second.
  HitPart(armored, armor);
  EXPECT_FALSE(armored->IsDead());
  world.RunFrames(2);
  EXPECT_FLOAT_EQ(HealthOf(armored), health) << "the real health once the armour is gone";
  world.RunSeconds(1.0);
  EXPECT_EQ(armored->UnitParts().front()->GetComponentInChildren<UnitArmor>(), nullptr) << "the armour piece is gone";
  HitPart(armored, health);
  EXPECT_TRUE(armored->IsDead());
}

TEST_F(ChainScenario, AnExplosiveUnitKillsItsNeighboursButNeverTheHeadOrTail) {
  Chain({ChainUnitType::Middle, ChainUnitType::Explosive, ChainUnitType::Middle, ChainUnitType::Middle});
  ChainUnit* before = U(1);
  ChainUnit* bomb = U(2);
  ChainUnit* after = U(3);
  ChainUnit* spared = U(4);
  // Lethal damage only sets the explosion off. The bomb and both neighbours are dead three frames
  // later, so checks on them have to wait for the frames to run.
  HitPart(bomb, HealthOf(bomb));
  EXPECT_FALSE(bomb->IsDead()) << "it dies through its own graph";
  world.RunFrames(3);
  EXPECT_TRUE(before->IsDead());
  EXPECT_TRUE(after->IsDead());
  EXPECT_TRUE(bomb->IsDead());
  EXPECT_FALSE(spared->IsDead());
  EXPECT_EQ(chain->DeadUnitsCount(), 3);
  // Six units less three deaths: the head, the spared unit and the tail remain.
  EXPECT_EQ(chain->Units().size(), 3u);

  // Next to the head, only the unit behind is hit.
  ChainScenario::Chain({ChainUnitType::Explosive, ChainUnitType::Middle, ChainUnitType::Middle});
  // Chain has replaced the stored chain, so U now indexes the new one, with the bomb at 1 between
  // the head and this second unit.
  ChainUnit* head = U(0);
  ChainUnit* second = U(2);
  HitPart(U(1), HealthOf(U(1)));
  world.RunFrames(3);
  EXPECT_TRUE(second->IsDead());
  EXPECT_FALSE(head->IsDead());
}

TEST_F(ChainScenario, ADestroyedUnitLeavesEveryListAndTheChainKeepsMoving) {
  Chain(Middles(3));
  ChainUnit* victim = U(2);
  // Removes the unit without any damage or death. The lists are checked one frame later, and both
  // must drop from 5 to 4, as these units have one part each.
  engine::Destroy(victim->gameObject());
  world.Step();
  EXPECT_EQ(chain->Units().size(), 4u);
  EXPECT_EQ(chain->UnitsParts().size(), 4u);
  // A second is longer than the 0.57 s pause that follows an ordinary death.
  world.RunSeconds(1.0);
  EXPECT_TRUE(chain->IsMoving());
}

}  // namespace
