// A headless scene: one chain of 20 units fed onto its spline, crawling toward its end, then
// killed by scripted hits; OnDeath is raised once.
#include <gtest/gtest.h>

#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;

TEST_F(ChainFixture, ATwentyUnitChainCrawlsToTheEndAndDiesOnceUnderScriptedHits) {
  balance->remoteData.shuffleUnitsBeforeCycling = true;  // shuffled by groups, as in the game
  balance->OnServiceCreated();
  ChainUnitsController* chain = Build(Config(Middles(20)));
  int deaths = 0;
  engine::Subscription death = chain->OnDeath.Subscribe([&](ChainUnitsController&) { ++deaths; });
  FeedUntil(chain, 22);
  EXPECT_EQ(chain->Units().back()->Type(), ChainUnitType::End);
  // Crawl until the head is near the end of the path.
  ChainUnitPart* headPart = chain->Units().front()->UnitParts().front();
  ASSERT_TRUE(world.RunUntil([&] { return DistanceOf(headPart->transform()) > 45.0f; }, 60 * 60));
  float previous = DistanceOf(headPart->transform());
  for (ChainUnitPart* part : chain->UnitsParts()) {
    EXPECT_LE(DistanceOf(part->transform()), previous + 1e-3f);
    previous = DistanceOf(part->transform());
  }
  // Scripted hits: ten damage on the head every frame (routed to the unit behind it).
  int frames = 0;
  while (!chain->IsDead() && frames < 60 * 120) {
    HitPart(chain->Units().front(), 10.0f);
    world.Step();
    ++frames;
  }
  ASSERT_TRUE(chain->IsDead());
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(chain->DeadUnitsCount(), 20);
  world.RunSeconds(2.0);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(chain->IsMoving());
}

}  // namespace
