// Adaptive quality: the preset taken at start, the check windows, the step-down decision at a
// low scripted frame rate, and the pauses while ads are up and levels load.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/input/QualitySettings.h"
#include "studio/performance/AdaptivePerformanceController.h"

namespace {

using engine::QualitySettings;
using Wexlor::Perfomance::AdaptivePerformanceController;
using Wexlor::Perfomance::IPerformanceServices;

// Exercises the choice of a quality preset against scripted frame rates and a fake set of
// services. The fake holds the stored level and the ad and level-load events, which tests raise by
// calling them. Decisions are tested in two ways: by setting the average by hand and calling
// ChoseSettings, or by running the world through whole check windows. Results show up in the
// engine's quality level, the change events gathered in `raised`, and the levels stored through
// the fake. Presets and window lengths have to be set between Make and ManualAwake, which picks
// the start preset.
struct FakeServices : IPerformanceServices {
  int saved = 2;
  std::vector<int> writes;
  engine::Event<> interstitialStart, interstitialEnd, rewardedStart, levelLoadStart, levelLoadEnd;
  engine::Event<const std::string&> rewardedEnd;
  int GetQualitySettings() override { return saved; }
  void SetQualitySettings(int level) override {
    saved = level;
    // Every store is kept, even one that repeats the level, so tests can count them.
    writes.push_back(level);
  }
  engine::Event<>& OnInterstitialStart() override { return interstitialStart; }
  engine::Event<>& OnInterstitialEnd() override { return interstitialEnd; }
  engine::Event<>& OnRewardedStart() override { return rewardedStart; }
  engine::Event<const std::string&>& OnRewardedEnd() override { return rewardedEnd; }
  engine::Event<>& OnLevelLoadStart() override { return levelLoadStart; }
  engine::Event<>& OnLevelLoadEnd() override { return levelLoadEnd; }
};

class AdaptivePerformanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    // Log checks search the captured messages, so those of an earlier test must not be there to
    // satisfy them.
    engine::Debug::ClearCapture();
    // Four names make levels 0 to 3 valid; one start case below puts its high preset at 3.
    QualitySettings::SetNames({"Low", "Medium", "High", "Ultra"});
    IPerformanceServices::Instance = &services;
    changes = AdaptivePerformanceController::OnQualityChangeEvent.Subscribe([this](int l) { raised.push_back(l); });
  }
  void TearDown() override {
    // `services` is a member of this fixture, so the static pointer must not outlive it.
    IPerformanceServices::Instance = nullptr;
    QualitySettings::Reset();
  }
  AdaptivePerformanceController* Make(int high = 2, int medium = 1, int low = 0) {
    engine::GameObject* go = engine::GameObject::Create("AdaptivePerformance");
    auto* c = go->AddComponent<AdaptivePerformanceController>();
    c->highQualityPreset.qualityLevel = high;
    c->mediumQualityPreset.qualityLevel = medium;
    c->lowQualityPreset.qualityLevel = low;
    return c;
  }

  engine::TestWorld world{1.0 / 60.0};
  FakeServices services;
  std::vector<int> raised;
  // Declared after `raised`, so it is destroyed first, before the vector its handler writes to.
  engine::Subscription changes;
};

TEST_F(AdaptivePerformanceTest, TheStartPresetIsTheNearestToTheSavedLevelTheHigherOnATie) {
  struct Case {
    int saved;
    int high, medium, low;
    int expected;
  };
  // Two cases are ties. Saved 2 is one away from both 3 and 1, and 3 wins; saved 1 is one away
  // from both 2 and 0, and 2 wins. Saved levels outside the range, 7 and -4, land on the nearest
  // end, 2 and 0.
  for (const Case& c : {Case{2, 2, 1, 0, 2}, Case{2, 3, 1, 0, 3}, Case{0, 2, 1, 0, 0}, Case{7, 2, 1, 0, 2},
                        Case{-4, 2, 1, 0, 0}, Case{1, 3, 2, 0, 2}}) {
    services.saved = c.saved;
    AdaptivePerformanceController* controller = Make(c.high, c.medium, c.low);
    controller->autoQualityEnabled = false;
    controller->ManualAwake();
    EXPECT_EQ(controller->CurrentPreset()->qualityLevel, c.expected) << "saved " << c.saved;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.expected);
    EXPECT_EQ(controller->qualityLevelDebug, c.expected);
    // Expensive changes are applied for the high preset only.
    EXPECT_EQ(QualitySettings::Changes().back().applyExpensiveChanges, c.expected == c.high);
  }
}

TEST_F(AdaptivePerformanceTest, StepsDownWhenTheRoundedAverageIsClearlyBelowTheTarget) {
  struct Case {
    float average;
    int from;
    int expected;
  };
  // 44.5 and 45.0 sit on either side of the limit: if 44.5 were rounded up to 45, the two cases
  // would be the same and no step would follow. At the lowest preset there is nowhere left to go,
  // and an average that is not a number changes nothing.
  for (const Case& c : {Case{44.5f, 2, 1}, Case{45.0f, 2, 2}, Case{59.6f, 2, 2}, Case{10.0f, 1, 0}, Case{10.0f, 0, 0},
                        Case{std::numeric_limits<float>::quiet_NaN(), 2, 2}}) {
    // `raised` is shared by all the cases, so it is emptied to hold only this one's events.
    raised.clear();
    services.saved = c.from;
    AdaptivePerformanceController* controller = Make();
    controller->autoQualityEnabled = false;
    controller->ManualAwake();
    controller->avgFPS = c.average;
    controller->ChoseSettings();
    EXPECT_EQ(controller->CurrentPreset()->qualityLevel, c.expected) << c.average << " from " << c.from;
    EXPECT_EQ(services.saved, c.expected);
    // The event is raised for a real change only: 10 fps at level 0 stays at 0 and raises nothing.
    EXPECT_EQ(raised, c.expected != c.from ? std::vector<int>{c.expected} : std::vector<int>{});
  }
  // A lower preset that may not be chosen automatically is passed over.
  services.saved = 2;
  AdaptivePerformanceController* controller = Make();
  controller->mediumQualityPreset.isAutoChange = false;
  controller->autoQualityEnabled = false;
  controller->ManualAwake();
  controller->avgFPS = 20;
  controller->ChoseSettings();
  // Two levels in one decision, from 2 straight to 0, because medium is barred from automatic
  // choice.
  EXPECT_EQ(controller->CurrentPreset()->qualityLevel, 0);
}

TEST_F(AdaptivePerformanceTest, ALowFrameRateStepsDownWindowByWindowAndTheLastWindowLengthRepeats) {
  world.dt = 1.0 / 30.0;  // the device manages 30 frames per second
  AdaptivePerformanceController* controller = Make();
  controller->checkFPSPause = {5, 10, 30};
  controller->ManualAwake();
  // The windows end at 5, 15, 45 and 75 s. The runs stop just after those points, at 5.05, 15.05,
  // 45.05 and 75.25 s, so each window's decision has been made when it is checked.
  world.RunSeconds(5.05);
  EXPECT_NEAR(controller->avgFPS, 30.0f, 0.01f);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(controller->CurrentCheckIndex(), 1);
  world.RunSeconds(10);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  world.RunSeconds(30);
  world.RunSeconds(30.2);
  // A fourth window has ended and a fifth runs, both of the last length.
  EXPECT_EQ(controller->CurrentCheckIndex(), 2);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(raised, (std::vector<int>{1, 0}));
  // One store for each window that ended, although only the first two changed the level.
  EXPECT_EQ(services.writes, (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(AdaptivePerformanceTest, NoFrameIsCountedWhileAnAdIsUpOrALevelLoads) {
  // At 20 fps any window with counted frames would step down, so a level that stays at 2 shows
  // that none were counted.
  world.dt = 1.0 / 20.0;
  AdaptivePerformanceController* controller = Make();
  controller->checkFPSPause = {5};
  controller->ManualAwake();
  services.interstitialStart();
  EXPECT_FALSE(controller->IsRecorded());
  world.RunSeconds(5.1);  // a whole window under an ad: no average, nothing changes, the level is still stored
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(services.writes, std::vector<int>{2});
  // With no frame counted, a plain division would be 0 / 0 and leave an average that is not a
  // number.
  EXPECT_FALSE(std::isnan(controller->avgFPS));
  services.interstitialEnd();
  // The rewarded ad starts before another frame runs, so no frame slips in between the two pauses;
  // the level load below follows the rewarded ad in the same way.
  services.rewardedStart();
  world.RunSeconds(5);
  services.rewardedEnd("rew_revive");
  services.levelLoadStart();
  world.RunSeconds(5);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_TRUE(raised.empty());
  services.levelLoadEnd();
  EXPECT_TRUE(controller->IsRecorded());
  // Windows end every 5 s from the start. This run goes from 15.1 to 20.1 s, so the window closing
  // at 20 s holds nearly five seconds of counted frames and brings the step to 1.
  world.RunSeconds(5);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);

  // Disabled, it measures nothing and hears nothing more.
  controller->SetEnabled(false);
  services.interstitialStart();
  EXPECT_TRUE(controller->IsRecorded());
  // Four window lengths at 20 fps, enough to reach level 0 if the controller were still measuring.
  world.RunSeconds(20);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(AdaptivePerformanceTest, WithoutWindowLengthsOrServicesNothingIsAdaptedAndNothingBreaks) {
  AdaptivePerformanceController* controller = Make();
  controller->checkFPSPause.clear();
  controller->ManualAwake();
  world.RunSeconds(2);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "no check window lengths"));
  IPerformanceServices::Instance = nullptr;
  // This controller keeps its default window lengths and wakes with no services, so the error
  // checked next comes from the missing services.
  Make()->ManualAwake();
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "services are not there"));
}

}  // namespace
