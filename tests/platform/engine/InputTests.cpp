// Scripted input across frames, the screen and quality settings, and opening links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Links.h"
#include "platform/engine/input/QualitySettings.h"
#include "platform/engine/input/Screen.h"

using namespace engine;

namespace {

// Each test gets its own world, whose Step applies the queued input, and starts with an empty log
// capture.
struct InputTest : ::testing::Test {
  TestWorld world;
  void SetUp() override { Debug::ClearCapture(); }
};

/// The primary pointer's state as "down", "held", "up" or "-", with the position.
std::string Pointer() {
  // Down and up are tested before held, so a button that reads as held in the frame of its press
  // still prints "down".
  std::string s = Input::GetMouseButtonDown(0) ? "down" : Input::GetMouseButtonUp(0) ? "up" : Input::GetMouseButton(0) ? "held" : "-";
  Vector3 p = Input::mousePosition();
  return s + " " + Vector2(p.x, p.y).ToString();
}

// Joins the touches in list order as finger, phase and movement, for example "0:Moved(30.00,
// -10.00)". No touches give an empty string.
std::string Touches() {
  // Indexed by the numeric value of the phase, so the names must stay in the order of that enum.
  static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::string s;
  for (const Touch& t : Input::touches()) {
    if (!s.empty()) s += ", ";
    s += std::to_string(t.fingerId) + ":" + phases[static_cast<int>(t.phase)] + t.deltaPosition.ToString();
  }
  return s;
}

// Each row queues its events, advances one frame and compares both views of the input. Rows build
// on each other: the move to (130, 190) gives (30, -10) only because the first row began at (100,
// 200).
TEST_F(InputTest, TouchPhasesAcrossFrames) {
  struct Frame {
    std::function<void()> script;
    std::string touches;
    std::string pointer;
  };
  const Frame frames[] = {
      {[] { Input::BeginTouch(0, {100, 200}); }, "0:Began(0.00, 0.00)", "down (100.00, 200.00)"},
      {[] {}, "0:Stationary(0.00, 0.00)", "held (100.00, 200.00)"},
      {[] { Input::MoveTouch(0, {130, 190}); }, "0:Moved(30.00, -10.00)", "held (130.00, 190.00)"},
      {[] { Input::BeginTouch(1, {500, 500}); }, "0:Stationary(0.00, 0.00), 1:Began(0.00, 0.00)", "held (130.00, 190.00)"},
      {[] {
         // Two fingers may change in the same frame. The ended touch stays listed for this frame
         // and still drives the pointer, which reads "up" at its last position.
         Input::MoveTouch(1, {510, 500});
         Input::EndTouch(0);
       },
       "0:Ended(0.00, 0.00), 1:Moved(10.00, 0.00)", "up (130.00, 190.00)"},
      // The second finger is now the first touch, and drives the pointer.
      {[] {}, "1:Stationary(0.00, 0.00)", "down (510.00, 500.00)"},
      {[] { Input::CancelTouch(1); }, "1:Canceled(0.00, 0.00)", "up (510.00, 500.00)"},
      {[] {}, "", "- (510.00, 500.00)"},
  };
  int n = 0;
  for (const Frame& f : frames) {
    SCOPED_TRACE("frame " + std::to_string(n++));
    f.script();
    // The script only queues events; they show in the touch list and pointer after this step.
    world.Step();
    EXPECT_EQ(Touches(), f.touches);
    EXPECT_EQ(Pointer(), f.pointer);
    // Ended and cancelled touches count too, so the frame in which finger 0 lifts reports 2.
    EXPECT_EQ(Input::touchCount(), static_cast<int>(Input::touches().size()));
  }
}

TEST_F(InputTest, EachControlChangesAtMostOncePerFrame) {
  // A tap queued at once reads as down, then up; later events wait their turn in order.
  Input::Tap({50, 60});
  // The tap's end cannot share a frame with its start, and this key press waits behind it. That
  // leaves 2 events pending after the first step.
  Input::PressKey(KeyCode::S);
  world.Step();
  EXPECT_EQ(Pointer(), "down (50.00, 60.00)");
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::S));  // queued behind the touch's end
  EXPECT_EQ(Input::PendingEvents(), 2u);
  world.Step();
  EXPECT_EQ(Pointer(), "up (50.00, 60.00)");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
  // In the frame of the press both the down edge and the held state read true; one frame later
  // only the held state remains.
  EXPECT_TRUE(Input::GetKey(KeyCode::S));
  world.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::S));
  EXPECT_TRUE(Input::GetKey(KeyCode::S));
  // Both events concern one key, so they take two frames: first the release, then the new press.
  Input::ReleaseKey(KeyCode::S);
  Input::PressKey(KeyCode::S);
  world.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::S));
  EXPECT_FALSE(Input::GetKey(KeyCode::S));
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
  EXPECT_EQ(Input::PendingEvents(), 0u);
}

TEST_F(InputTest, MouseButtonsAndMultiTouchSwitch) {
  Input::MoveMouse({10, 20});
  // The press carries its own position, which replaces the (10, 20) of the move. Pointer() reads
  // button 0, so button 1 leaves it at "-".
  Input::PressMouse({30, 40}, 1);
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Pointer(), "- (30.00, 40.00)");
  // A button number the test never pressed simply reads as not held.
  EXPECT_FALSE(Input::GetMouseButton(7));

  Input::SetMultiTouchEnabled(false);
  Input::BeginTouch(3, {1, 1});
  Input::BeginTouch(4, {2, 2});  // ignored while finger 3 is down
  world.Step();
  // After a second frame finger 3 has gone from Began to Stationary, and a finger 4 that was
  // merely delayed would have appeared.
  world.Step();
  EXPECT_EQ(Touches(), "3:Stationary(0.00, 0.00)");
  // Finger 4 was never accepted, so ending it must have no effect on finger 3.
  Input::EndTouch(4);
  Input::EndTouch(3);
  world.Step();
  // An ended touch remains listed for one frame, so the list is empty only after the second step.
  world.Step();
  EXPECT_EQ(Touches(), "");
  EXPECT_FALSE(Input::multiTouchEnabled());
}

TEST_F(InputTest, ScreenAndQualitySettings) {
  EXPECT_EQ(Screen::width(), Screen::DefaultWidth);
  Screen::SetResolution(1080, 2340);
  Screen::SetDpi(440);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2340));  // the whole screen until one is set
  // Once set, the safe area no longer follows the full screen, and the orientation change below
  // leaves it alone.
  Screen::SetSafeArea(Rect(0, 0, 1080, 2250));
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2250));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_FLOAT_EQ(Screen::dpi(), 440);

  EXPECT_EQ(QualitySettings::names().size(), 3u);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  // Accepted calls are recorded with their flag. Levels run from 0 to 2, so the call with 3 logs
  // an error, keeps level 2 and adds no record, leaving 2 changes.
  QualitySettings::SetQualityLevel(0, false);
  QualitySettings::SetQualityLevel(2, true);
  QualitySettings::SetQualityLevel(3);  // no such level
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  ASSERT_EQ(QualitySettings::Changes().size(), 2u);
  EXPECT_FALSE(QualitySettings::Changes()[0].applyExpensiveChanges);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "there is no quality level 3"));
  QualitySettings::SetVSyncCount(0);
  EXPECT_EQ(QualitySettings::vSyncCount(), 0);
  // Too large a count is clamped rather than refused: 9 becomes 4.
  QualitySettings::SetVSyncCount(9);
  EXPECT_EQ(QualitySettings::vSyncCount(), 4);

  // The next test world starts from the device defaults.
  World::Reset();
  EXPECT_EQ(Screen::height(), Screen::DefaultHeight);
  EXPECT_TRUE(QualitySettings::Changes().empty());
}

TEST_F(InputTest, OnlySecureAndStoreLinksOpen) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://store.example/details?id=com.example.other&adj_campaign=x", true},
      {"HTTPS://discord.gg/abc", true},
      {"market://details?id=com.wexlor.chaincrawl", true},
      {"http://discord.gg/abc", false},
      {"https://", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"https://ok.example/a b", false},
      {"https://ok.example/\nSet-Cookie", false},
      {"", false},
  };
  std::vector<std::string> opened;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Debug::ClearCapture();
    EXPECT_EQ(Links::OpenURL(c.url), c.opens);
    // A refused link logs exactly one error and an opened one logs none; the capture is cleared
    // per case to keep the counts separate.
    EXPECT_EQ(Debug::Count(LogType::Error), c.opens ? 0u : 1u);
    if (c.opens) opened.push_back(c.url);
  }
  // Opened links are kept in call order and exactly as passed, upper-case scheme included; refused
  // ones leave no entry.
  EXPECT_EQ(Links::Opened(), opened);
}

}  // namespace
