// The level controller on a manual clock: the start on Play or by itself, a won stage handed to
// the level manager, a lost stage that stops every chain, the revive of the live chains, pauses
// around upgrade picks, the latched outcome and the reward share.
#include <gtest/gtest.h>

#include "core/ui/IMenuUIProvider.h"
#include "platform/engine/Time.h"
#include "tests/gameplay/levels/LevelControllerFixture.h"

namespace {

using namespace levels_test;

TEST_F(LevelControllerFixture, TheFirstStageOfALevelWaitsForPlayAndStartsOnce) {
  Awake(2, 0);
  world.RunSeconds(1.0);
  EXPECT_TRUE(Chains().empty());
  EXPECT_EQ(Count(LevelState::Started), 0);
  EXPECT_EQ(controller->CurrentPhase(), LevelController::Phase::Waiting);
  PressPlay();
  PressPlay();  // a second press finds the stage started
  EXPECT_EQ(Count(LevelState::Started), 1);
  ASSERT_EQ(Chains().size(), 1u);
  EXPECT_EQ(controller->CurrentPhase(), LevelController::Phase::Playing);
  EXPECT_TRUE(LogHas("Level Start!"));
  FeedAll();
  EXPECT_EQ(Chains().front()->MaxUnitsCount(), 4);
}

TEST_F(LevelControllerFixture, ALaterStageStartsByItselfAfterAShortRealTimeDelayEvenWhileTimeStands) {
  Awake(2, 1);
  engine::Time::setTimeScale(0.0f);
  world.RunSeconds(0.03);
  EXPECT_EQ(Count(LevelState::Started), 0);
  world.RunSeconds(0.03);
  EXPECT_EQ(Count(LevelState::Started), 1);
  EXPECT_EQ(Chains().size(), 2u);
  engine::Time::setTimeScale(1.0f);
  PressPlay();  // Play does nothing here: the stage never listened for it
  EXPECT_EQ(Count(LevelState::Started), 1);
}

TEST_F(LevelControllerFixture, AOneStageLevelAlwaysWaitsForPlay) {
  Awake(1, 0);
  world.RunSeconds(0.5);
  EXPECT_EQ(Count(LevelState::Started), 0);
  PressPlay();
  EXPECT_EQ(Count(LevelState::Started), 1);
}

TEST_F(LevelControllerFixture, AWonStageThatIsNotTheLastGoesToTheNextStageTwoSecondsLater) {
  Awake(3, 0);
  PressPlay();
  FeedAll();
  Kill(Chains().front());
  ASSERT_TRUE(Chains().front()->IsDead());
  EXPECT_EQ(Count(LevelState::Completed), 1);
  EXPECT_EQ(controller->CurrentPhase(), LevelController::Phase::Won);
  EXPECT_TRUE(LogHas("Level Complete!"));
  engine::bridge::FakeJava::ClearCalls();
  world.RunSeconds(1.9);
  EXPECT_EQ(GameLevelsManager::CurrentStageIndex(), 0);
  world.RunSeconds(0.15);
  EXPECT_EQ(GameLevelsManager::CurrentStageIndex(), 1);
  EXPECT_EQ(GameLevelsManager::CurrentLevelIndex(), 3);
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start 3/0 L3-1", "stage_start 3/1 L3-2", "stage_complete 3/0 L3-1"}));
}

TEST_F(LevelControllerFixture, WinningTheLastStageShowsTheLevelEndScreenAndItsCloseAdvancesTheLevel) {
  Awake(2, 1);
  world.RunSeconds(0.1);
  FeedAll();
  for (ChainUnitsController* chain : Chains()) Kill(chain);
  ASSERT_EQ(Count(LevelState::Completed), 1);
  world.RunSeconds(1.9);
  EXPECT_TRUE(levelEnd->shows.empty());
  world.RunSeconds(0.15);
  ASSERT_EQ(levelEnd->shows.size(), 1u);
  EXPECT_FALSE(levelEnd->shows[0].failed);
  EXPECT_FLOAT_EQ(levelEnd->shows[0].multiplier, 1.0f);
  // Nothing moved the player on: that is the screen's close.
  EXPECT_EQ(GameLevelsManager::CurrentLevelIndex(), 2);
  EXPECT_EQ(GameLevelsManager::CurrentStageIndex(), 1);
  engine::bridge::FakeJava::ClearCalls();
  levels->LevelCompleted();
  EXPECT_EQ(GameLevelsManager::CurrentLevelIndex(), 3);
  EXPECT_EQ(GameLevelsManager::CurrentStageIndex(), 0);
  EXPECT_EQ(LevelEvents().front(), "level_complete 2/0 L2-1");
  FinishLoad();
  EXPECT_EQ(ActiveScene(), "L3-1");
}

TEST_F(LevelControllerFixture, ALossWithoutReviveShowsTheFailedScreenWithTheKilledShareAndItsCloseRestartsTheLevel) {
  Awake(3, 2);
  world.RunSeconds(0.1);
  FeedAll();
  std::vector<ChainUnitsController*> chains = Chains();
  Kill(chains[0], 5);
  Touch(chains[1]);
  world.RunSeconds(1.9);
  EXPECT_TRUE(levelEnd->shows.empty());
  world.RunSeconds(0.15);
  ASSERT_EQ(levelEnd->shows.size(), 1u);
  EXPECT_TRUE(levelEnd->shows[0].failed);
  EXPECT_FLOAT_EQ(levelEnd->shows[0].multiplier, 5.0f / 30.0f);
  engine::bridge::FakeJava::ClearCalls();
  levels->LevelFailed();
  EXPECT_EQ(GameLevelsManager::CurrentLevelIndex(), 3);
  EXPECT_EQ(GameLevelsManager::CurrentStageIndex(), 0);
  FinishLoad();
  EXPECT_EQ(ActiveScene(), "L3-1");
  EXPECT_EQ(LevelEvents().back(), "stage_fail 3/2 L3-3");
}

TEST_F(LevelControllerFixture, ALossRevivedFromTheScreenPlaysOnAndALaterLossShowsANewScreen) {
  Awake(2, 1);
  world.RunSeconds(0.1);
  FeedAll();
  Touch(Chains()[0]);
  world.RunSeconds(2.1);
  ASSERT_EQ(levelEnd->shows.size(), 1u);
  // The screen's revive: the request, then the screen goes.
  GameLevelsManager::ChangeLevelState(LevelState::Revive);
  Core::UI::Level::ILevelCompleteUIProvider::HideLevelFailedScreen();
  ASSERT_TRUE(world.RunUntil([&] { return Chains()[0]->IsMoving() && !Chains()[0]->IsMovingBackwards(); }, 60 * 10));
  world.RunSeconds(1.0);
  Touch(Chains()[1]);
  world.RunSeconds(2.1);
  ASSERT_EQ(levelEnd->shows.size(), 2u);
  EXPECT_TRUE(levelEnd->shows[1].failed);
}

TEST_F(LevelControllerFixture, TwoChainsWinOnlyWhenBothAreDeadAndOnlyOnce) {
  Awake(2, 1);
  world.RunSeconds(0.1);
  FeedAll();
  std::vector<ChainUnitsController*> chains = Chains();
  ASSERT_EQ(chains.size(), 2u);
  Kill(chains[0]);
  ASSERT_TRUE(chains[0]->IsDead());
  EXPECT_EQ(Count(LevelState::Completed), 0);
  EXPECT_EQ(controller->CurrentPhase(), LevelController::Phase::Playing);
  Kill(chains[1]);
  ASSERT_TRUE(chains[1]->IsDead());
  EXPECT_EQ(Count(LevelState::Completed), 1);
  world.RunSeconds(3.0);
  EXPECT_EQ(Count(LevelState::Completed), 1);
  EXPECT_EQ(controller->RemovedChainControllers().size(), 2u);
}

TEST_F(LevelControllerFixture, ALossStopsEveryChainAndTheFeedingAndIsLatched) {
  Awake(3, 2);
  world.RunSeconds(0.1);
  world.RunSeconds(3.0);  // the chains are partly fed in
  std::vector<ChainUnitsController*> chains = Chains();
  ASSERT_EQ(chains.size(), 3u);
  const size_t fedBefore = chains[2]->Units().size();
  Touch(chains[0]);
  EXPECT_EQ(Count(LevelState::Failed), 1);
  EXPECT_EQ(controller->CurrentPhase(), LevelController::Phase::Lost);
  EXPECT_TRUE(LogHas("Level Failed!"));
  const float headOfSecond = HeadDistance(chains[1]);
  world.RunSeconds(2.5);
  for (ChainUnitsController* chain : chains) EXPECT_FALSE(chain->IsMoving());
  EXPECT_FLOAT_EQ(HeadDistance(chains[1]), headOfSecond);
  EXPECT_EQ(chains[2]->Units().size(), fedBefore);  // nothing more is fed in
  // Nothing else ends the stage now: another contact, a pause, every chain killed.
  Touch(chains[1]);
  GameLevelsManager::ChangeLevelState(LevelState::UpgradesStarted);
  GameLevelsManager::ChangeLevelState(LevelState::UpgradesCompleted);
  for (ChainUnitsController* chain : chains) Kill(chain);
  EXPECT_EQ(Count(LevelState::Failed), 1);
  EXPECT_EQ(Count(LevelState::Completed), 0);
  EXPECT_EQ(controller->CurrentPhase(), LevelController::Phase::Lost);
  EXPECT_FALSE(LogHas("Level Paused!"));
  for (ChainUnitsController* chain : chains) EXPECT_FALSE(chain->IsMoving());
}

TEST_F(LevelControllerFixture, AReviveThrowsBackOnlyTheLiveChainsAndPlayGoesOn) {
  Awake(3, 2);
  world.RunSeconds(0.1);
  FeedAll();
  std::vector<ChainUnitsController*> chains = Chains();
  Kill(chains[0]);
  ASSERT_TRUE(chains[0]->IsDead());
  const int deadOfFirst = chains[0]->DeadUnitsCount();
  Touch(chains[1]);
  ASSERT_EQ(Count(LevelState::Failed), 1);
  world.RunSeconds(2.5);
  const float before = HeadDistance(chains[2]);
  GameLevelsManager::ChangeLevelState(LevelState::Revive);
  EXPECT_EQ(controller->CurrentPhase(), LevelController::Phase::Playing);
  EXPECT_TRUE(LogHas("Level Revived!"));
  EXPECT_TRUE(chains[1]->IsMovingBackwards());
  EXPECT_TRUE(chains[2]->IsMovingBackwards());
  EXPECT_FALSE(chains[0]->IsMovingBackwards());
  world.RunSeconds(1.0);
  EXPECT_LT(HeadDistance(chains[2]), before);
  // After the backward run the live chains crawl on; the dead one stays as it died.
  ASSERT_TRUE(world.RunUntil([&] { return chains[1]->IsMoving() && chains[2]->IsMoving() && !chains[1]->IsMovingBackwards(); }, 60 * 10));
  EXPECT_FALSE(chains[0]->IsMoving());
  EXPECT_EQ(chains[0]->DeadUnitsCount(), deadOfFirst);
  EXPECT_LE(controller->GetLevelRewardMultiplier(), 1.0f);
  // A second contact after the revive fails the stage once more, once.
  world.RunSeconds(1.0);
  Touch(chains[2]);
  EXPECT_EQ(Count(LevelState::Failed), 2);
  // A second revive works the same way, and the stage can then be won.
  GameLevelsManager::ChangeLevelState(LevelState::Revive);
  ASSERT_TRUE(world.RunUntil([&] { return chains[2]->IsMoving() && !chains[2]->IsMovingBackwards(); }, 60 * 10));
  Kill(chains[1]);
  Kill(chains[2]);
  EXPECT_EQ(Count(LevelState::Completed), 1);
  // A revive after a win does nothing.
  GameLevelsManager::ChangeLevelState(LevelState::Revive);
  EXPECT_EQ(controller->CurrentPhase(), LevelController::Phase::Won);
}

// The last chains killed while the stage stands lost (shots still in flight) win nothing then;
// a revive afterwards finds no chain to throw back, and wins the stage rather than leaving it
// standing with nothing to fight.
TEST_F(LevelControllerFixture, AReviveAfterTheLastChainsWereKilledDuringTheLossWinsTheStage) {
  Awake(2, 1);
  world.RunSeconds(0.1);
  FeedAll();
  std::vector<ChainUnitsController*> chains = Chains();
  ASSERT_EQ(chains.size(), 2u);
  Kill(chains[0]);
  Touch(chains[1]);
  ASSERT_EQ(Count(LevelState::Failed), 1);
  Kill(chains[1]);
  EXPECT_EQ(Count(LevelState::Completed), 0);
  EXPECT_EQ(controller->CurrentPhase(), LevelController::Phase::Lost);
  GameLevelsManager::ChangeLevelState(LevelState::Revive);
  EXPECT_TRUE(LogHas("Level Revived!"));
  EXPECT_EQ(Count(LevelState::Completed), 1);
  EXPECT_EQ(controller->CurrentPhase(), LevelController::Phase::Won);
  world.RunSeconds(3.0);
  EXPECT_EQ(Count(LevelState::Completed), 1);
}

TEST_F(LevelControllerFixture, TheRewardShareCountsKilledUnitsOfEveryChainSpawned) {
  Awake(3, 2);
  world.RunSeconds(0.1);
  FeedAll();
  std::vector<ChainUnitsController*> chains = Chains();
  for (ChainUnitsController* chain : chains) EXPECT_EQ(chain->MaxUnitsCount(), 10);
  Kill(chains[0], 4);
  Kill(chains[1], 4);
  Kill(chains[2], 4);
  EXPECT_EQ(controller->KilledUnitsCount(), 12);
  Touch(chains[0]);
  EXPECT_FLOAT_EQ(controller->GetLevelRewardMultiplier(), 0.4f);
}

TEST_F(LevelControllerFixture, TheRewardShareOfAStageWithoutUnitsIsZeroNotANumberThatIsNone) {
  Awake(1, 0);
  EXPECT_EQ(controller->GetLevelRewardMultiplier(), 0.0f);  // nothing spawned yet: 0 of 0
}

TEST_F(LevelControllerFixture, UpgradePicksPauseAndResumeEveryChainWithTheControllersSource) {
  Awake(2, 1);
  world.RunSeconds(0.1);
  FeedAll();
  GameLevelsManager::ChangeLevelState(LevelState::UpgradesStarted);
  for (ChainUnitsController* chain : Chains()) {
    EXPECT_TRUE(chain->IsDisabled());
    EXPECT_EQ(chain->DisableChainSources(), std::vector<std::string>{"level_controller"});
  }
  EXPECT_TRUE(LogHas("Level Paused!"));
  const float head = HeadDistance(Chains().front());
  world.RunSeconds(1.0);
  EXPECT_FLOAT_EQ(HeadDistance(Chains().front()), head);
  GameLevelsManager::ChangeLevelState(LevelState::UpgradesCompleted);
  for (ChainUnitsController* chain : Chains()) EXPECT_FALSE(chain->IsDisabled());
  EXPECT_TRUE(LogHas("Level Resumed!"));
  world.RunSeconds(0.5);
  EXPECT_GT(HeadDistance(Chains().front()), head);
}

TEST_F(LevelControllerFixture, APlayerLevelPastTheCatalogueRunsTheMappedLevelsStage) {
  // Sequence 1..6 with the first level left out of the repeats: saved level 4 plays level 2.
  levels->remoteData.levelSequence = {1, 2, 3, 4, 5, 6};
  levels->remoteData.levelsRepeatOffset = 1;
  Awake(4, 1);
  EXPECT_EQ(controller->StageData(), &configs[1]->levelStages[1]);
  world.RunSeconds(0.1);
  EXPECT_EQ(Chains().size(), 2u);
}

TEST_F(LevelControllerFixture, AStageTheControllerCannotPrepareLogsAndNeverStarts) {
  Prepare(2, 1);
  controller->splines.resize(1);  // two chains, one path
  controller->ManualAwake();
  world.RunSeconds(0.1);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "more chains than the scene has splines"));
  EXPECT_EQ(Chains().size(), 1u);
}

TEST_F(LevelControllerFixture, AnUnloadedStageLeavesNoDelayedEndBehind) {
  Awake(3, 0);
  PressPlay();
  FeedAll();
  Kill(Chains().front());
  ASSERT_EQ(Count(LevelState::Completed), 1);
  engine::Destroy(stageObject);
  world.RunSeconds(3.0);
  EXPECT_EQ(GameLevelsManager::CurrentStageIndex(), 0);  // the 2 s hand-over never ran
}

}  // namespace
