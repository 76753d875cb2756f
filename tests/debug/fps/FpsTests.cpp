// The FPS counter's ring buffer and results, the display's cached texts and colours, the
// benchmark's history lines every 10 s, the colour tags, and the shipped counter template.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "debug/fps/FPSCounterMarker.h"
#include "debug/fps/FpsBenchmark.h"
#include "debug/fps/FpsCounter.h"
#include "debug/fps/FpsDisplay.h"
#include "debug/fps/StringExtensions.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Text.h"

namespace {

using namespace Wexlor::DeveloperUtilities;
using engine::Color;

// Steps a test world by chosen frame lengths and compares what the counter, the display and the
// benchmark then hold. MakeCounter puts a counter on a new object; the display and benchmark tests
// add their component to that same object while it is inactive, assign its fields and then
// activate it. Each world.Step runs one frame, in which the counter stores a rate and refreshes
// its results, and the label texts and history lines are built from those. Powers of two serve as
// frame lengths where a rate must be exact, since their reciprocals have no rounding error.
const Color Green(0, 1, 0, 1), Yellow(1, 1, 0, 1), Red(1, 0, 0, 1), Blue(0, 0, 1, 1);

class FpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Fps"));
  }

  /// A live counter object; `range` frames.
  FpsCounter* MakeCounter(int range) {
    engine::GameObject* go = engine::GameObject::Create("Counter");
    auto* counter = go->AddComponent<FpsCounter>();
    // Setting the range after the component is added is enough: the counter sizes its buffer
    // during a frame, so a range changed later also takes hold at the next step.
    counter->_frameRange = range;
    return counter;
  }

  // The order average, highest, lowest must match the expected rows in the tests, which are
  // compared as plain vectors.
  static std::vector<int> Results(const FpsCounter* c) { return {c->AverageFPS, c->HighestPFS, c->LowersFPS}; }

  // The tests here pass a length to each Step, so the 1/60 s given here decides no rate.
  engine::TestWorld world{1.0 / 60.0};
};

TEST_F(FpsTest, TheCounterTakesAverageHighestAndLowestOverItsRingBuffer) {
  FpsCounter* counter = MakeCounter(4);
  struct Frame {
    double delta;
    std::vector<int> results;  // average, highest, lowest
  };
  // Averages are whole-number divisions by the full range, even while slots are unwritten: after
  // three frames (2 + 4 + 8 + 0) / 4 = 3.5 gives 3.
  const Frame frames[] = {
      {0.5, {0, 2, 0}},        // [2 0 0 0]: unwritten slots count as 0
      {0.25, {1, 4, 0}},       // [2 4 0 0]
      {0.125, {3, 8, 0}},      // [2 4 8 0]
      {0.0625, {7, 16, 2}},    // [2 4 8 16] = 30 / 4
      {0.03125, {15, 32, 4}},  // the oldest slot is overwritten: [32 4 8 16]
      {1.0 / 64, {30, 64, 8}}, // [32 64 8 16]
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.delta);
    world.Step(f.delta);
    EXPECT_EQ(Results(counter), f.results);
  }
  // Six frames in four slots leave the next write at 6 mod 4 = 2.
  EXPECT_EQ(counter->NextSlot(), 2);
}

TEST_F(FpsTest, TheCounterSurvivesEmptyInfiniteAndHugeSamplesAndResizesItsBuffer) {
  struct Case {
    const char* what;
    float delta;
    int rate;
  };
  // 1.0f / 3 lies slightly above a third, so its reciprocal truncated in double would be 2; in
  // float it rounds to exactly 3. The 4 s frame has a rate of 0.25, which becomes 0.
  const Case rates[] = {
      {"a frame of no time", 0.0f, INT_MIN},
      {"a frame far under the int range", 1e-12f, INT_MAX},
      {"a frame of 1/3 s", 1.0f / 3, 3},
      {"a long frame", 4.0f, 0},
  };
  for (const Case& c : rates) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FpsCounter::FrameRate(c.delta), c.rate);
  }

  // A range of 0 works as 1; the sum of extreme rates overflows nothing.
  FpsCounter* counter = MakeCounter(0);
  world.Step(0.0);
  EXPECT_EQ(counter->_frameRange, 1);
  // The only sample is INT_MIN, yet the highest is 0: it never drops below 0, unlike the lowest
  // and the average.
  EXPECT_EQ(Results(counter), (std::vector<int>{INT_MIN, 0, INT_MIN}));
  counter->_frameRange = 3;
  world.Step(1e-12);
  EXPECT_EQ(counter->Buffer(), (std::vector<int>{INT_MAX, 0, 0}));  // rebuilt with zeros
  world.Step(1e-12);
  world.Step(1e-12);
  // Three times INT_MAX does not fit an int, so this average holds only if the sum is kept in a
  // wider type.
  EXPECT_EQ(Results(counter), (std::vector<int>{INT_MAX, INT_MAX, INT_MAX}));
  world.Step(0.0);
  // The fourth sample replaces slot 0. INT_MIN is -INT_MAX - 1, so the sum is 2147483646 and the
  // average 715827882.
  EXPECT_EQ(Results(counter), (std::vector<int>{(INT_MAX - 1) / 3, INT_MAX, INT_MIN}));  // (2 max + min) / 3
}

TEST_F(FpsTest, TheDisplayShowsCachedNumberTextsColouredByTheFirstThresholdReached) {
  // With a range of 1 the three results describe the same single frame, so one expected text
  // serves all three labels.
  FpsCounter* counter = MakeCounter(1);
  engine::GameObject* go = counter->gameObject();
  // The object stays inactive until labels and colours are assigned, so the display first runs
  // with all of them in place.
  go->SetActive(false);
  auto* display = go->AddComponent<FpsDisplay>();
  std::vector<engine::Text*> labels;
  for (const char* name : {"Average", "Highest", "Lowest"})
    labels.push_back(engine::GameObject::Create(name, go->transform())->AddComponent<engine::Text>());
  display->_averageLabel = labels[0];
  display->_highestLabel = labels[1];
  display->_lowestLabel = labels[2];
  // Order matters: the first threshold reached wins, so these run from high to low. With {Red, 0}
  // in front, 64 would be red too.
  display->_fpsColors = {{Green, 50}, {Yellow, 30}, {Red, 0}};
  go->SetActive(true);

  struct Case {
    double delta;
    const char* text;
    Color color;
  };
  // Texts have at least two digits (2 gives "02") and stop at "999" (1024). A rate equal to a
  // threshold reaches it, as 50 does. The last row depends on the one before: a label holding the
  // smallest int keeps the Red already there.
  const Case cases[] = {
      {1.0 / 64, "64", Green},  {1.0 / 32, "32", Yellow}, {1.0 / 16, "16", Red},    {0.5, "02", Red},
      {1.0 / 1024, "999", Green}, {1.0 / 50, "50", Green}, {2.0, "00", Red},
      {0.0, "00", Red},  // an infinite rate stores the smallest int: "00", and no threshold reached
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    world.Step(c.delta);
    for (engine::Text* label : labels) {
      EXPECT_EQ(label->text, c.text);
      EXPECT_EQ(label->color, c.color);
    }
  }

  // Below every threshold a label keeps the colour it had.
  display->_fpsColors = {{Blue, 30}};
  // 16 is under the only threshold, 30, so Red stays; the 32 of the next step reaches it and turns
  // the label blue.
  world.Step(1.0 / 16);
  EXPECT_EQ(labels[0]->text, "16");
  EXPECT_EQ(labels[0]->color, Red);
  world.Step(1.0 / 32);
  EXPECT_EQ(labels[0]->color, Blue);
}

TEST_F(FpsTest, TheBenchmarkAppendsAColouredLineEveryTenSecondsOfRealTime) {
  FpsCounter* counter = MakeCounter(4);
  engine::GameObject* go = counter->gameObject();
  go->SetActive(false);
  auto* bench = go->AddComponent<FpsBenchmark>();
  auto* history = engine::GameObject::Create("History", go->transform())->AddComponent<engine::Text>();
  history->text = "left over";
  bench->fpsCounter = counter;
  bench->fpsHistoryText = history;
  bench->_fpsColors = {{Green, 50}, {Yellow, 30}, {Red, 0}};
  go->SetActive(true);
  // The counter must ignore the time scale as well: the line below still reports 4 frames per
  // second with game time stopped.
  engine::Time::setTimeScale(0);  // real time drives the lines, not game time

  world.Step(0.25);  // Start runs in the first frame: the history is cleared
  EXPECT_EQ(history->text, "");
  while (engine::Time::unscaledTimeAsDouble() < 9.9) world.Step(0.25);
  EXPECT_EQ(history->text, "");
  world.Step(0.25);  // 10 s
  // By now all four slots hold 4, so the three numbers agree, and 4 reaches only the threshold 0,
  // hence red.
  EXPECT_EQ(history->text,
            "1:\tHighest: <color=#FF0000FF>4</color>,\tAverage: <color=#FF0000FF>4</color>,\tLowers: "
            "<color=#FF0000FF>4</color>\n");
  // 360 steps of 0.25 s are 90 s, which adds nine lines to the first.
  for (int i = 0; i < 40 * 9; ++i) world.Step(0.25);
  // Ten lines by 100 s; the tenth begins "10:".
  const std::string& text = bench->History();
  EXPECT_EQ(history->text, text);
  // The text ends in a newline, so the search starts one character before it and finds the end of
  // the ninth line; one further is the start of the tenth.
  const size_t tenth = text.rfind("\n", text.size() - 2) + 1;
  EXPECT_EQ(text.substr(tenth, 4), "10:\t");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
  // Only thresholds that are reached colour a number; none reached is white.
  bench->_fpsColors = {{Green, 50}};
  EXPECT_EQ(bench->Colored(64), "<color=#00FF00FF>64</color>");
  // White is the benchmark's own fallback; a display label would keep its previous colour here.
  EXPECT_EQ(bench->Colored(20), "<color=#FFFFFFFF>20</color>");
  EXPECT_EQ(bench->Colored(-5), "<color=#FFFFFFFF>-5</color>");
}

TEST_F(FpsTest, ColourTagsCarryTheColourAsEightUpperCaseHexDigits) {
  struct Case {
    Color color;
    const char* hex;
  };
  // Digits run red, green, blue, alpha. In the last row 2 is held to 1 and gives FF, -1 gives 00,
  // 0.1 gives 26 = 1A and 1 gives FF.
  const Case cases[] = {
      {Red, "#FF0000FF"},
      {Color(0.5f, 0.25f, 1, 0), "#8040FF00"},  // 127.5 rounds to even (128), 63.75 to 64
      {Color(2, -1, 0.1f, 1), "#FF001AFF"},     // clamped; 25.5 rounds to 26
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    EXPECT_EQ(StringExtensions::ColorHexFromEngineColor(c.color), c.hex);
    EXPECT_EQ(StringExtensions::AddColor("x y", c.color), std::string("<color=") + c.hex + ">x y</color>");
  }
}

TEST_F(FpsTest, TheShippedCounterTemplateMeasuresShowsAndRecords) {
  const engine::GameObject* original = engine::ContentLoader::LoadPrefab("prefabs/debug/FPSCounter");
  ASSERT_NE(original, nullptr);
  engine::GameObject* copy = engine::Instantiate(original);
  ASSERT_NE(copy->GetComponent<FPSCounterMarker>(), nullptr);
  auto* counter = copy->GetComponent<FpsCounter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->_frameRange, 60);
  // These 2440 frames overwrite every zero in the 60-slot buffer, without which the lowest would
  // read 0, and last beyond the first history line.
  for (int i = 0; i < 61 * 10 * 4; ++i) world.Step(1.0 / 64);  // just over 10 s
  auto text = [&](const char* child) { return copy->FindChild(child)->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(text("Average"), "64");
  EXPECT_EQ(text("Highest"), "64");
  EXPECT_EQ(text("Lowest"), "64");
  EXPECT_EQ(copy->FindChild("Average")->GetComponent<engine::Text>()->color, Green);
  // rfind with position 0 can match only at the start, so this checks how the history begins and
  // ignores later lines.
  EXPECT_EQ(text("History").rfind("1:\tHighest: <color=#00FF00FF>64</color>", 0), 0u);
}

}  // namespace
