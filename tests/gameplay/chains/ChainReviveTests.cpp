// The revive: the backward run, units set aside near the start and fed back, OnRevived, and the
// cases where units die meanwhile or the chain is already dead.
#include <gtest/gtest.h>

#include "gameplay/chains/ChainUnitReviveHelper.h"
#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;

// Drives a chain through its revive: a backward run, units crowded at the start set aside in a
// queue, and their return until OnRevived fires. Chain builds and feeds a chain, then lets it
// crawl, and the crawl time decides how near the start it still is when OnRevive is called. The
// revived counter, raised by the subscription, is what tests use to tell that the return is
// complete. Other cases remove units during the run or while they wait, revive a dead chain, or
// revive twice.
struct Revive : ChainFixture {
  ChainUnitsController* chain = nullptr;
  int revived = 0;
  engine::Subscription revivedSub;
  void SetUp() override {
    ChainFixture::SetUp();
    balance->remoteData.shuffleUnitsBeforeCycling = false;
    balance->OnServiceCreated();
  }
  void Chain(int middles, float crawlSeconds) {
    chain = Build(Config(Middles(middles)));
    revivedSub = chain->OnRevived.Subscribe([this](ChainUnitsController&) { ++revived; });
    // The extra two are the head and the tail, so crawling is timed from a fully fed chain.
    FeedUntil(chain, static_cast<size_t>(middles) + 2);
    world.RunSeconds(crawlSeconds);
  }
  ChainUnit* U(size_t i) { return chain->Units().at(i); }
};

TEST_F(Revive, TheChainRunsBackForTwoSecondsThenSetsAsideCrowdedUnitsAndFeedsThemBackInOrder) {
  // After only 2 s of crawl the chain is still close to the start, so the backward run is sure to
  // crowd some units.
  Chain(6, 2.0);
  // A copy is taken because the chain's own list shrinks as units are set aside.
  const std::vector<ChainUnit*> before = chain->Units();
  chain->DisableChain("chain_unit_controller", false);  // the head touched the player
  chain->OnRevive();
  EXPECT_TRUE(chain->IsMovingBackwards());
  const float headBefore = DistanceOf(U(0)->UnitParts().front()->transform());
  world.RunSeconds(1.0);
  EXPECT_LT(DistanceOf(U(0)->UnitParts().front()->transform()), headBefore);
  EXPECT_NEAR(chain->splineMovement->MoveSpeed(), 25.75f, 0.5f);
  EXPECT_TRUE(chain->IsDisabled()) << "still held during the backward run";
  // That makes 1.95 s since the revive began; the next 0.1 s crosses the 2 s mark.
  world.RunSeconds(0.95);
  EXPECT_TRUE(chain->IsMovingBackwards());
  world.RunSeconds(0.1);
  ASSERT_FALSE(chain->IsMovingBackwards()) << "the revive ends 2 s after it began";
  EXPECT_FALSE(chain->IsDisabled());
  const std::vector<ChainUnit*> waiting = chain->ReviveHelper()->WaitingUnits();
  EXPECT_FALSE(waiting.empty()) << "the chain was thrown back onto the start";
  for (ChainUnit* u : waiting) EXPECT_TRUE(u->IsDisabled());
  // They rejoin front-most first, at most one per frame, in their old order.
  std::vector<ChainUnit*> rejoined;
  size_t count = chain->Units().size();
  // The frame limit only keeps a stalled queue from looping forever; the check on revived after
  // the loop catches that case.
  for (int frame = 0; frame < 3000 && revived == 0; ++frame) {
    world.Step();
    ASSERT_LE(chain->Units().size(), count + 1);
    // A returning unit joins at the end of the list, so the newest one is found at the back.
    if (chain->Units().size() > count) rejoined.push_back(chain->Units().back());
    count = chain->Units().size();
  }
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(chain->Units(), before);
  // The waiting list runs from the rear-most unit to the front-most, so the order of return is its
  // reverse.
  EXPECT_EQ(rejoined, std::vector<ChainUnit*>(waiting.rbegin(), waiting.rend()));
}

TEST_F(Revive, WithNothingCrowdedOnRevivedFiresInsideTheReviveEnd) {
  ChainUnitsConfig* config = Config(Middles(1));
  config->backwardMoveSpeed = 1.0f;  // a short run back leaves every unit far from the start
  chain = Build(config);
  revivedSub = chain->OnRevived.Subscribe([this](ChainUnitsController&) { ++revived; });
  FeedUntil(chain, 3);
  // The long crawl and the slow run back together keep the units clear of the start.
  world.RunSeconds(15.0);
  chain->OnRevive();
  ASSERT_TRUE(world.RunUntil([&] { return !chain->IsMovingBackwards(); }, 300));
  // No frame is stepped after the backward run ends, so the event must have fired in the same
  // step.
  EXPECT_EQ(revived, 1);
  EXPECT_TRUE(chain->ReviveHelper()->WaitingUnits().empty());
  EXPECT_EQ(chain->Units().size(), 3u);
}

TEST_F(Revive, AUnitIsSetAsideWhenAPartStandsNearerTheStartThanItsLength) {
  chain = Build(Config({ChainUnitType::Middle, ChainUnitType::Middle}, 3));
  FeedUntil(chain, 4);
  world.RunSeconds(0.5);
  chain->DisableChain("level_controller", false);
  ChainUnit* near = U(2);
  ChainUnit* far = U(1);
  // Parts are placed by hand while the chain is held. The near unit's stand at 2.7, 2.6 and 2.5
  // and the far unit's closest at 3, so the limit falls between 2.5 and 3.
  for (size_t p = 0; p < 3; ++p) {
    far->UnitParts()[p]->transform()->SetPosition({0, 0, 5.0f - static_cast<float>(p)});  // 5, 4, 3
    near->UnitParts()[p]->transform()->SetPosition({0, 0, 2.5f + 0.1f * static_cast<float>(2 - p)});
  }
  // Calls the helper directly, so no backward run moves the parts from where they were put.
  chain->ReviveHelper()->OnReviveStart(chain->Units());
  const auto waiting = chain->ReviveHelper()->WaitingUnits();
  EXPECT_NE(std::find(waiting.begin(), waiting.end(), near), waiting.end());
  EXPECT_EQ(std::find(waiting.begin(), waiting.end(), far), waiting.end());
  // Several parts of one unit may lie within the limit, yet the unit must be queued once.
  EXPECT_EQ(std::count(waiting.begin(), waiting.end(), near), 1);
  EXPECT_EQ(std::find(waiting.begin(), waiting.end(), U(0)), waiting.end()) << "the head is never set aside";
}

TEST_F(Revive, AUnitDyingDuringTheBackwardRunNeverTurnsItIntoAForwardLunge) {
  Chain(5, 6.0);
  chain->OnRevive();
  world.RunSeconds(0.5);
  HitPart(U(2), HealthOf(U(2)));
  EXPECT_EQ(chain->DeadUnitsCount(), 1);
  // Measured after the death, so closing the gap cannot hide a forward jump behind the distance
  // already run back.
  const float head = DistanceOf(U(0)->UnitParts().front()->transform());
  world.RunSeconds(0.6);  // past the gap closing's 0.57 s
  EXPECT_TRUE(chain->IsMovingBackwards());
  EXPECT_LE(DistanceOf(U(0)->UnitParts().front()->transform()), head) << "still running backward";
  // Brings the time since the revive to 3.1 s, so the death has not kept the run from ending.
  world.RunSeconds(2.0);
  EXPECT_FALSE(chain->IsMovingBackwards());
}

TEST_F(Revive, AWaitingUnitThatDiesOrIsDestroyedLeavesTheQueue) {
  Chain(6, 2.0);
  chain->OnRevive();
  world.RunSeconds(2.05);
  auto waiting = chain->ReviveHelper()->WaitingUnits();
  // At least two must wait, so that one can be destroyed while the queue still has another to
  // feed.
  ASSERT_GE(waiting.size(), 2u);
  // The front entry is the rear-most unit, the last due to return. If it stayed queued, the queue
  // would not drain and OnRevived would not come.
  engine::Destroy(waiting.front()->gameObject());
  ASSERT_TRUE(world.RunUntil([&] { return revived == 1; }, 3000));
  for (ChainUnit* u : chain->Units()) EXPECT_FALSE(u->IsDisabled());
}

TEST_F(Revive, ADeadChainIsNotRevived) {
  Chain(1, 0.5);
  // The only middle dies, and that alone makes the chain dead although its head and tail remain.
  HitPart(U(1), HealthOf(U(1)));
  ASSERT_TRUE(chain->IsDead());
  chain->OnRevive();
  // Longer than the 2 s run, so a revive that had wrongly begun would also have ended and been
  // counted.
  world.RunSeconds(3.0);
  EXPECT_EQ(revived, 0);
  EXPECT_TRUE(chain->IsDisabled());
  EXPECT_FALSE(chain->IsMoving());
  for (ChainUnit* u : chain->Units()) EXPECT_TRUE(u->IsDisabled());
}

TEST_F(Revive, TheHeadTouchesAgainAfterARevive) {
  Chain(1, 0.5);
  int contacts = 0;
  engine::Subscription contact = chain->OnPlayerCollision.Subscribe([&](ChainUnitsController&) { ++contacts; });
  ChainUnitPart* headPart = U(0)->UnitParts().front();
  headPart->InvokeOnPlayerCollision();
  EXPECT_EQ(contacts, 1);
  EXPECT_TRUE(chain->IsDisabled());
  headPart->InvokeOnPlayerCollision();
  EXPECT_EQ(contacts, 1) << "one contact fails the level once";
  chain->OnRevive();
  world.RunSeconds(2.1);
  chain->OnRevive();  // a second revive never doubles the contact handler
  world.RunSeconds(2.1);
  headPart->InvokeOnPlayerCollision();
  // One more contact after two revives: a handler added by each revive would have pushed the count
  // past 2.
  EXPECT_EQ(contacts, 2);
}

}  // namespace
