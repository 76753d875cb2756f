// The game's start: scenes registered from the content, steps before and after the first scene
// by order, and what is logged when the content cannot start.
#include "platform/engine/Startup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

using namespace engine;

namespace {

// Gives each test a fresh trace and a temporary content root. The steps hold this fixture's
// address and append to its trace when they run, so the fixture must outlive the call to
// Startup::Run.
struct StartupTest : ::testing::Test {
  TestWorld world;
  std::string root;
  std::vector<std::string> trace;
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    // The loader gets the same root that the tests write their scenes folder under, so a file must
    // be written before Run to be found.
    root = Application::UseTemporaryDataPath();
    ContentLoader::SetRoot(root);
  }
  void TearDown() override { ContentLoader::Clear(); }
  // Steps are added out of order on purpose: the expected trace then follows phase and number (-1
  // before 10, 0 before 5), not the order of these calls.
  void AddSteps() {
    // Active() is called when the step runs, not when it is added, so each entry records the scene
    // active at that moment.
    auto note = [this](std::string s) { return [this, s] { trace.push_back(s + " in " + Active()); }; };
    Startup::AddStep(StartStep::AfterFirstScene, 5, note("after, 5"));
    Startup::AddStep(StartStep::BeforeFirstScene, 10, note("before, 10"));
    Startup::AddStep(StartStep::BeforeFirstScene, -1, note("before, -1"));
    // Throws without adding to the trace, so five steps leave four entries.
    Startup::AddStep(StartStep::AfterFirstScene, 0, [] { throw std::runtime_error("broken step"); });
    Startup::AddStep(StartStep::AfterFirstScene, 0, note("after, 0"));
  }
  static std::string Active() {
    const std::string name = SceneManager::GetActiveScene().name();
    return name.empty() ? "no scene" : name;
  }
};

TEST_F(StartupTest, StepsRunByOrderAroundTheFirstScene) {
  ASSERT_TRUE(Files::WriteAtomic(root + "/scenes/Intro.json", R"({"$type": "Scene", "objects": [{"name": "Logo"}]})"));
  ASSERT_TRUE(Files::WriteAtomic(root + "/scenes/Menu.json", R"({"$type": "Scene", "objects": []})"));
  AddSteps();
  Startup::SetFirstScene("Intro");
  // Still true although one step throws.
  EXPECT_TRUE(Startup::Run());
  EXPECT_EQ(trace, (std::vector<std::string>{"before, -1 in no scene", "before, 10 in no scene", "after, 0 in Intro",
                                             "after, 5 in Intro"}));
  EXPECT_TRUE(SceneManager::IsRegistered("Menu"));
  EXPECT_NE(GameObject::Find("Logo"), nullptr);
  // A broken step is logged and ends only itself.
  EXPECT_TRUE(Debug::Contains(LogType::Exception, "broken step\n  (in start step)"));
}

TEST_F(StartupTest, ContentThatCannotStartIsLoggedAndTheStepsStillRun) {
  AddSteps();
  Startup::SetFirstScene("Boot");
  EXPECT_FALSE(Startup::Run());  // no scenes folder at all
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Content could not be loaded completely"));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "The boot scene 'Boot' is not in the content."));
  // Both phases ran without a first scene: two notes before it and two after.
  EXPECT_EQ(trace.size(), 4u);

  // Drops the first run's messages so that they cannot satisfy the check below.
  Debug::ClearCapture();
  ASSERT_TRUE(Files::WriteAtomic(root + "/scenes/Intro.json", R"({"$type": "Scene", "objects": []})"));
  Startup::SetFirstScene("");
  EXPECT_FALSE(Startup::Run());
  EXPECT_TRUE(Debug::Contains(LogType::Error, "No library named the first scene of the game."));
}

}  // namespace
