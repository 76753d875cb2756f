/*
 * Checks how a saved level number becomes a playable catalogue level, and how wins and losses move
 * the saved position. The mapping tests publish rules by hand and compare numbers, while the
 * progression tests boot a save, load a stage, then complete or fail it. Each of those requests
 * starts a scene load or leaves one waiting, so FinishLoad must run before the active scene is
 * checked. The saved level and stage in persistent->general link the steps: the level number keeps
 * growing past the catalogue, and only the mapping wraps it.
 */
#include "gameplay/levels/GameLevelsManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "tests/gameplay/levels/LevelsFixture.h"

namespace {

using engine::Debug;
using engine::LogType;

// Both ends are included, so Range(1, 5) holds five values. The upper end must not lie more than
// one below the lower, or the negative count turns into a huge size in the cast.
std::vector<int> Range(int from, int to) {
  std::vector<int> v(static_cast<size_t>(to - from + 1));
  std::iota(v.begin(), v.end(), from);
  return v;
}

struct LevelMappingTest : LevelsFixture {
  /// A catalogue of `count` one-stage levels with the given rules, published as at creation.
  void Rules(int count, int offset, std::vector<int> sequence) {
    Catalogue(std::vector<int>(static_cast<size_t>(count), 1));
    levels->remoteData.levelsRepeatOffset = offset;
    levels->remoteData.levelSequence = std::move(sequence);
    // This call publishes the record and brings the offset into range, so it has to come after the
    // fields are set.
    levels->HandleRemoteData();
  }
  static int Mapped(int saved) { return GameLevelsManager::AdjustLevelNumber(GameLevelsManager::GetCycledLevel(saved)); }
};

TEST_F(LevelMappingTest, SequenceAndRepeatOffsetWrapLevelsPastTheCatalogue) {
  struct Case {
    int count, offset;
    std::vector<int> sequence;
    std::vector<std::pair<int, int>> savedToPlayed;
  };
  // In the first row the catalogue has ten levels and the offset is 3, so repeats run over levels
  // 4 to 10: 11 gives 4, 17 gives 10 and 18 gives 4 again. Saved level 21 is past the twenty-entry
  // sequence, which restarts at its first entry. The last row combines both wraps: 9 lands on the
  // fourth of five entries, level 4, which is past a catalogue of three and becomes 2.
  const Case cases[] = {
      {10, 3, Range(1, 20), {{1, 1}, {10, 10}, {11, 4}, {12, 5}, {17, 10}, {18, 4}, {21, 1}}},
      {5, 0, Range(1, 5), {{6, 1}, {7, 2}, {10, 5}}},
      {5, 2, Range(1, 8), {{6, 3}, {7, 4}, {8, 5}, {9, 1}}},
      {5, 7, Range(1, 8), {{6, 5}, {7, 5}, {8, 5}}},   // the offset is clamped to 4
      {5, -1, Range(1, 8), {{6, 1}, {7, 2}, {8, 3}}},  // a negative offset becomes 0
      {3, 1, {1, 2, 3, 4, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 3}, {6, 1}, {9, 2}}},
  };
  for (const Case& c : cases) {
    Rules(c.count, c.offset, c.sequence);
    for (auto [saved, played] : c.savedToPlayed)
      EXPECT_EQ(Mapped(saved), played) << "L=" << c.count << " R=" << c.offset << " saved level " << saved;
  }
  // The last row of the table left an offset of 1 behind, so the oversized one is published again
  // to show that the record itself holds the clamped value.
  Rules(5, 7, Range(1, 8));
  EXPECT_EQ(GameLevelsManager::Remote().levelsRepeatOffset, 4);
}

TEST_F(LevelMappingTest, LevelsCycleCountsPassesThroughTheCatalogue) {
  Catalogue(std::vector<int>(10, 1));
  levels->remoteData.levelSequence = Range(1, 10);
  Boot();
  // Catalogue and sequence are both ten long, so the pass is (saved - 1) / 10 + 1: level 10 still
  // belongs to pass 1 and level 11 opens pass 2.
  for (auto [saved, cycle] : std::vector<std::pair<int, int>>{{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}}) {
    persistent->general->gameLevelIndex.SetValue(saved);
    EXPECT_EQ(GameLevelsManager::CurrentLevelsCycle(), cycle) << saved;
  }
}

TEST_F(LevelMappingTest, BadRulesAreLoggedAndStillPlayACatalogueLevel) {
  Rules(3, 0, {});
  // Clearing after the rules are published means that the error found below must come from the
  // mapping calls themselves.
  Debug::ClearCapture();
  EXPECT_EQ(Mapped(2), 2);  // an empty sequence plays the catalogue in order
  EXPECT_EQ(Mapped(5), 2);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "the level sequence is empty"));

  Rules(3, 0, {0, 2});
  Debug::ClearCapture();
  EXPECT_EQ(Mapped(1), 1);  // a sequence entry below 1 plays level 1
  EXPECT_TRUE(Debug::Contains(LogType::Error, "below 1"));
}

struct LevelProgressionTest : LevelsFixture {
  std::vector<std::string> trace;
  engine::SubscriptionSet subscriptions;

  void SetUp() override {
    LevelsFixture::SetUp();
    // Levels 1, 2 and 3 have one, three and two stages. Scene names count stages from 1 while the
    // saved stage index counts from 0, so stage index 2 of level 2 is L2-3.
    Catalogue({1, 3, 2});
    levels->remoteData.levelSequence = {1, 2, 3};
    // The listeners are attached before any test boots, so the trace also holds whatever the boot
    // and the first load raise.
    subscriptions += GameLevelsManager::OnLevelChanged.Subscribe(
        [this](int level) { trace.push_back("OnLevelChanged " + std::to_string(level)); });
    subscriptions += GameLevelsManager::OnStageChanged.Subscribe(
        [this](int stage) { trace.push_back("OnStageChanged " + std::to_string(stage)); });
    subscriptions += GameLevelsManager::ClearUpgradesRequested.Subscribe([this] { trace.push_back("ClearUpgrades"); });
  }
  int Level() const { return persistent->general->gameLevelIndex.value(); }
  int Stage() const { return persistent->general->gameLevelStageIndex.value(); }
};

TEST_F(LevelProgressionTest, LoadsTheSavedLevelAtItsFirstStage) {
  Boot(2);
  EXPECT_EQ(GameLevelsManager::modifiedLevelNumber, 2);
  ASSERT_NE(GameLevelsManager::CurrentLevelData(), nullptr);
  levels->LoadCurrentLevel();
  FinishLoad();
  EXPECT_EQ(ActiveScene(), "L2-1");
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start 2/0 L2-1", "stage_start 2/0 L2-1"}));
  EXPECT_EQ(trace, (std::vector<std::string>{"OnStageChanged 0"}));  // the first load raises no level change
}

TEST_F(LevelProgressionTest, WonStagesAdvanceTheStageThenTheLevel) {
  struct Step {
    const char* what;
    bool won;
    int level, stage;
    bool levelChanged;
    const char* scene;
  };
  // Winning any stage but the last raises the stage index. Winning the last sets it to 0 and
  // raises the level, and losing returns to stage 0 of the same level. The saved level runs on to
  // 4 and 5 although the catalogue ends at 3, and the three-entry sequence maps those to L1-1 and
  // L2-1.
  const Step steps[] = {
      {"win stage 0 of level 2", true, 2, 1, false, "L2-2"},
      {"win stage 1", true, 2, 2, false, "L2-3"},
      {"win the last stage", true, 3, 0, true, "L3-1"},
      {"win stage 0 of level 3", true, 3, 1, false, "L3-2"},
      {"lose stage 1", false, 3, 0, false, "L3-1"},
      {"win the last stage after a retry", true, 3, 1, false, "L3-2"},
      {"win the last stage of level 3", true, 4, 0, true, "L1-1"},
      {"win the one-stage level", true, 5, 0, true, "L2-1"},
  };
  Boot(2);
  levels->LoadCurrentLevel();
  FinishLoad();
  for (const Step& s : steps) {
    if (s.won) {
      levels->LevelCompleted();
    } else {
      levels->LevelFailed();
    }
    FinishLoad();
    EXPECT_EQ(Level(), s.level) << s.what;
    EXPECT_EQ(Stage(), s.stage) << s.what;
    if (s.won) {
      EXPECT_EQ(GameLevelsManager::isLevelChanged, s.levelChanged) << s.what;
    }
    EXPECT_EQ(ActiveScene(), s.scene) << s.what;
  }
}

TEST_F(LevelProgressionTest, AFinishedLevelClearsUpgradesReportsAndRaisesTheLevelChange) {
  // Stage index 2 is the last of level 2's three stages, so a single win finishes the level.
  Boot(2, 2);
  levels->LoadCurrentLevel();
  FinishLoad();
  engine::bridge::FakeJava::ClearCalls();
  trace.clear();

  // The events are read before FinishLoad, so the start reports for level 3 go out when the load
  // is requested, not when the scene is ready. Level reports name the level's first stage, L2-1,
  // even though the stage just won was L2-3.
  levels->LevelCompleted();
  // Without an interstitial the next load's start reports come before the stage-complete report.
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_complete 2/0 L2-1", "level_start 3/0 L3-1",
                                                     "stage_start 3/0 L3-1", "stage_complete 2/2 L2-3"}));
  FinishLoad();
  // Upgrades are cleared before the level change is raised, and the stage change comes last, so a
  // level listener runs after the clear request.
  EXPECT_EQ(trace, (std::vector<std::string>{"ClearUpgrades", "OnLevelChanged 3", "OnStageChanged 0"}));

  // Each lost reload of the next level raises the level change again, until a won stage.
  trace.clear();
  engine::bridge::FakeJava::ClearCalls();
  levels->LevelFailed();
  FinishLoad();
  EXPECT_EQ(trace, (std::vector<std::string>{"ClearUpgrades", "OnLevelChanged 3", "OnStageChanged 0"}));
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start 3/0 L3-1", "stage_start 3/0 L3-1",
                                                     "level_fail 3/0 L3-1", "stage_fail 3/0 L3-1"}));
  trace.clear();
  levels->LevelCompleted();
  FinishLoad();
  EXPECT_EQ(trace, (std::vector<std::string>{"OnStageChanged 1"}));
}

TEST_F(LevelProgressionTest, AnAvailableInterstitialRunsBeforeTheNextLoad) {
  Boot(3);
  levels->LoadCurrentLevel();
  FinishLoad();
  fakeAds->interstitialReady = true;
  engine::bridge::FakeJava::ClearCalls();

  levels->LevelCompleted();
  EXPECT_EQ(fakeAds->calls, (std::vector<std::string>{"ShowInterstitial int_level_completed"}));
  // With an interstitial on screen the next load has not begun, so stage_complete is the only
  // report so far; the start reports follow once it closes.
  EXPECT_FALSE(sceneLoader->IsLoading());
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"stage_complete 3/0 L3-1"}));
  // Several frames pass to show that time alone does not start the load; only closing the
  // interstitial does.
  world.RunFrames(5);
  EXPECT_EQ(ActiveScene(), "L3-1");

  fakeAds->CloseInterstitial();
  FinishLoad();
  EXPECT_EQ(ActiveScene(), "L3-2");
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"stage_complete 3/0 L3-1", "level_start 3/0 L3-1",
                                                     "stage_start 3/1 L3-2"}));
}

TEST_F(LevelProgressionTest, BadSavedPositionsLoadAPlayableStage) {
  Boot(0);  // an edited or corrupt level number
  levels->LoadCurrentLevel();
  FinishLoad();
  EXPECT_EQ(ActiveScene(), "L1-1");
  EXPECT_TRUE(Debug::Contains(LogType::Error, "below 1"));

  persistent->general->gameLevelIndex.SetValue(2);
  // Level 2 has stages 0 to 2. An index of 7 is not cut down to the last stage but reset to 0, and
  // the reset is written back to the save.
  persistent->general->gameLevelStageIndex.SetValue(7);
  levels->LoadCurrentLevel();
  FinishLoad();
  EXPECT_EQ(ActiveScene(), "L2-1");
  EXPECT_EQ(Stage(), 0);
}

TEST_F(LevelProgressionTest, ASavedLevelBelowOneIsCorrectedOnceAndReportedAsCorrected) {
  Boot(-5);
  levels->LoadCurrentLevel();
  FinishLoad();
  levels->LevelFailed();
  FinishLoad();
  EXPECT_EQ(ActiveScene(), "L1-1");
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start 1/0 L1-1", "stage_start 1/0 L1-1",
                                                     "level_start 1/0 L1-1", "stage_start 1/0 L1-1",
                                                     "level_fail 1/0 L1-1", "stage_fail 1/0 L1-1"}));
  // The level is loaded twice, but the first load stores the corrected 1, so the second finds a
  // valid number. One logged error proves that the correction was saved and not just applied on
  // the fly.
  int errors = 0;
  for (const engine::LogEntry& line : Debug::Lines()) errors += line.text.find("below 1") != std::string::npos;
  EXPECT_EQ(errors, 1);
}

TEST_F(LevelProgressionTest, TheLastLevelNumberIsNeverPassed) {
  // Adding one to the largest int would overflow, which is undefined for signed numbers. This
  // number also maps to level 1, since (last - 1) divides evenly by the three sequence entries.
  // That level has one stage, so every win below finishes it and tries to move on.
  const int last = std::numeric_limits<int>::max();
  Boot(last);
  levels->LoadCurrentLevel();
  FinishLoad();
  for (int i = 0; i < 3; ++i) {
    levels->LevelCompleted();
    FinishLoad();
    EXPECT_EQ(Level(), last);
  }
  EXPECT_GE(Stage(), 0);
}

TEST_F(LevelProgressionTest, LevelStatesReachTheirListeners) {
  Boot();
  std::vector<LevelState> seen;
  // The listener holds seen by reference; seen is declared first, so it outlives the subscription.
  engine::Subscription s = GameLevelsManager::OnLevelStateChanged.Subscribe([&](LevelState st) { seen.push_back(st); });
  GameLevelsManager::ChangeLevelState(LevelState::Started);
  GameLevelsManager::ChangeLevelState(LevelState::Completed);
  EXPECT_EQ(seen, (std::vector<LevelState>{LevelState::Started, LevelState::Completed}));
  // This pins the numeric value, so inserting or reordering states in a way that shifts it fails
  // here.
  EXPECT_EQ(static_cast<int>(LevelState::UpgradesCompleted), 30);
}

}  // namespace
