// The safe area's anchors: the banner's room at the bottom from the screen's density and
// height, unchanged screens computing nothing, bad safe areas keeping the last anchors, and the
// layout and view components.
#include "studio/safe_area/SafeArea.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "studio/safe_area/SafeAreaLayout.h"
#include "studio/safe_area/SafeAreaVisualizer.h"

namespace {

using Wexlor::Helpers::SafeArea;

// Screen and SafeArea are used through static members, so set-up clears both and each case then
// describes its own device.
struct SafeAreaTest : ::testing::Test {
  engine::TestWorld world;
  void SetUp() override {
    engine::Screen::Reset();
    // Forgets the screen seen last. Otherwise a case with the same device as the one before could
    // find nothing changed and compute nothing.
    SafeArea::Reset();
  }
  void TearDown() override { engine::Screen::Reset(); }
  // The safe rectangle is x, y, width and height in pixels, with y counted from the bottom of the
  // screen.
  static void Device(int w, int h, float dpi, engine::Rect safe) {
    engine::Screen::SetResolution(w, h);
    engine::Screen::SetDpi(dpi);
    engine::Screen::SetSafeArea(safe);
  }
};

TEST_F(SafeAreaTest, TheBottomIsRaisedByTheBannerForTheScreensDensity) {
  Device(1080, 2340, 440, engine::Rect(0, 0, 1080, 2250));
  // Density is dpi over 160. As 2340 is also at most 896 x 3 = 2688, the height is 72 x 3 = 216.
  EXPECT_EQ(SafeArea::CalculateBannerHeight(), 216);  // 2.75 rounds to 3; 2340 > 720 x 3
  SafeArea::Refresh();
  EXPECT_FLOAT_EQ(SafeArea::AnchorMin.x, 0);
  // The safe area starts at 0, so the lower anchor is the banner's share alone, about 0.092.
  EXPECT_FLOAT_EQ(SafeArea::AnchorMin.y, 216.0f / 2340.0f);
  EXPECT_FLOAT_EQ(SafeArea::AnchorMax.x, 1);
  // The 90 pixels above the safe area are left out: 2250 of 2340 is about 0.962.
  EXPECT_FLOAT_EQ(SafeArea::AnchorMax.y, 2250.0f / 2340.0f);
}

TEST_F(SafeAreaTest, TheBannerHeightStepsWithTheScreenHeightInDensityUnits) {
  struct Case {
    int height;
    float dpi;
    int banner;
  };
  // The rows sit on both sides of the steps, whose upper edges are inclusive: 1440 still gives 64
  // x 2 and 1441 gives 72 x 2. The 2.5 and 3.5 rows fix the rounding, down to 2 and up to 4.
  const std::vector<Case> cases = {
      {800, 400, 64},    // 2.5 rounds to 2 (halves to even): 800 <= 400 x 2 gives 32 x 2
      {800, 480, 96},    // s = 3: 800 <= 1200 gives 32 x 3
      {1440, 320, 128},  // s = 2: <= 720 x 2 gives 64 x 2
      {1441, 320, 144},  {1792, 320, 144},  // <= 896 x 2 gives 72 x 2
      {1793, 320, 192},  // taller: 96 x 2
      {2400, 560, 256},  // 3.5 rounds to 4: 2400 <= 2880 gives 64 x 4
      {1000, 0, 0},      // no density: no room
  };
  for (const Case& c : cases) {
    engine::Screen::SetResolution(1080, c.height);
    engine::Screen::SetDpi(c.dpi);
    EXPECT_EQ(SafeArea::CalculateBannerHeight(), c.banner) << c.height << " at " << c.dpi;
  }
}

TEST_F(SafeAreaTest, AnUnchangedScreenComputesNothingAndAChangeIsPickedUp) {
  Device(1080, 2340, 440, engine::Rect(0, 0, 1080, 2250));
  SafeArea::Refresh();
  // A value that no real computation here would give, so it shows whether the next Refresh wrote
  // anything.
  SafeArea::AnchorMax = {0.5f, 0.5f};  // would be overwritten by a computation
  SafeArea::Refresh();
  EXPECT_EQ(SafeArea::AnchorMax.x, 0.5f);
  // Nothing else is set anew, so the orientation has to be part of what Refresh compares.
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  SafeArea::Refresh();
  EXPECT_EQ(SafeArea::AnchorMax.x, 1.0f);
  EXPECT_EQ(SafeArea::LastOrientation, engine::ScreenOrientation::LandscapeLeft);
}

TEST_F(SafeAreaTest, ASafeAreaWithANegativePositionKeepsThePreviousAnchors) {
  Device(1080, 2340, 440, engine::Rect(0, 0, 1080, 2250));
  SafeArea::Refresh();
  const engine::Vector2 min = SafeArea::AnchorMin;
  engine::Screen::SetSafeArea(engine::Rect(-20, 0, 1080, 2250));
  SafeArea::Refresh();
  EXPECT_EQ(SafeArea::AnchorMin.x, min.x);
  EXPECT_EQ(SafeArea::AnchorMin.y, min.y);
  // The rejected area is still remembered as the last one seen, although the anchors were not
  // taken from it.
  EXPECT_EQ(SafeArea::LastSafeArea.x, -20);
}

TEST_F(SafeAreaTest, ALayoutTakesTheAnchorsOnceAndTheViewFollowsEveryFrame) {
  Device(1080, 2340, 440, engine::Rect(0, 0, 1080, 2250));
  SafeArea::Refresh();
  engine::GameObject* root = engine::GameObject::Create("Root");
  // Added before the layout, which writes its anchors into this component.
  auto* rect = root->AddComponent<engine::RectTransform>();
  root->AddComponent<Wexlor::Helpers::SafeAreaLayout>();
  // No frame has run yet, so the layout must have taken the anchors when it was added.
  EXPECT_EQ(rect->anchorMin().y, SafeArea::AnchorMin.y);
  EXPECT_EQ(rect->anchorMax().y, SafeArea::AnchorMax.y);

  engine::GameObject* view = engine::GameObject::Create("View");
  view->AddComponent<engine::RectTransform>();
  auto* visualizer = view->AddComponent<Wexlor::Helpers::SafeAreaVisualizer>();
  // Goes over the addresses of the three fields, so each new panel is stored in the component
  // itself. They are filled before the first step, which is when the view places them.
  for (auto* panel : {&visualizer->topPanel, &visualizer->safeAreaPanel, &visualizer->bottomPanel}) {
    engine::GameObject* p = engine::GameObject::Create("Panel", view->transform());
    *panel = p->AddComponent<engine::RectTransform>();
  }
  engine::Screen::SetSafeArea(engine::Rect(0, 100, 1080, 2140));
  world.Step();
  // The safe area now ends at 100 + 2140 = 2240.
  EXPECT_FLOAT_EQ(visualizer->topPanel->anchorMin().y, 2240.0f / 2340.0f);
  // The banner's room comes on top of the safe area's lower edge: 100 + 216 = 316. The bottom
  // panel ends where the safe panel begins.
  EXPECT_FLOAT_EQ(visualizer->bottomPanel->anchorMax().y, 316.0f / 2340.0f);
  EXPECT_FLOAT_EQ(visualizer->safeAreaPanel->anchorMin().y, 316.0f / 2340.0f);
  EXPECT_EQ(rect->anchorMin().y, 216.0f / 2340.0f);  // the layout does not follow
}

}  // namespace
