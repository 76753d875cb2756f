// The fill bar: the inset on the side it grows toward, the minimum fill, values out of range or
// not numbers, and the value tween.
#include "core/ui/widgets/CustomSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/extensions/TweenExtensions.h"
#include "core/ui/widgets/ImprovedScrollRect.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"

namespace {

using Direction = CustomSlider::SliderDirection;

// A bar of 200 by 40 with a fill inside it. The insets expected below follow from these two
// lengths.
struct Slider : ::testing::Test {
  engine::TestWorld world;
  CustomSlider* slider = nullptr;
  engine::RectTransform* fill = nullptr;

  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    auto* background = bar->AddComponent<engine::RectTransform>();
    background->SetSizeDelta({200, 40});
    engine::GameObject* fillObject = engine::GameObject::Create("Fill", bar->transform());
    fill = fillObject->AddComponent<engine::RectTransform>();
    // Stretches the fill over the whole bar. With a size delta of zero its offsets start at 0, and
    // they can then be read directly as insets.
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    slider = bar->AddComponent<CustomSlider>();
    slider->fillBackground = background;
    slider->fillTarget = fill;
  }
  /// "left bottom right top" insets of the fill.
  std::string Insets() const {
    auto f = [](float v) {
      std::string s = std::to_string(std::lround(v));
      return s == "-0" ? "0" : s;
    };
    // offsetMax is negative when the right or top edge lies inside the parent, so it is negated to
    // make the four insets positive.
    return f(fill->offsetMin().x) + " " + f(fill->offsetMin().y) + " " + f(-fill->offsetMax().x) + " " +
           f(-fill->offsetMax().y);
  }
};

TEST_F(Slider, TheValueSetsTheInsetOnTheSideTheFillGrowsToward) {
  struct Case {
    Direction direction;
    float value;
    std::string insets;
  };
  // Right at 0.25 fills 50 of 200 and leaves 150 on the right; Down at 0.25 fills 10 of 40 and
  // leaves 30 at the bottom. 3 is drawn like 1 and -1 like 0.
  const std::vector<Case> cases = {
      {Direction::Right, 0.25f, "0 0 150 0"}, {Direction::Left, 0.25f, "150 0 0 0"},
      {Direction::Top, 0.5f, "0 0 0 20"},     {Direction::Down, 0.25f, "0 30 0 0"},
      {Direction::Right, 1.0f, "0 0 0 0"},    {Direction::Right, 3.0f, "0 0 0 0"},
      {Direction::Right, -1.0f, "0 0 200 0"}, {Direction::Right, 0.0f, "0 0 200 0"},
  };
  for (const Case& c : cases) {
    // Builds a new bar for the row, so the inset left by the previous direction cannot leak in.
    SetUp();
    slider->sliderDirection = c.direction;
    slider->SetValue(c.value);
    EXPECT_EQ(Insets(), c.insets) << static_cast<int>(c.direction) << " " << c.value;
    // Only the drawing is limited to the range; a caller who sets 3 reads back 3.
    EXPECT_EQ(slider->Value(), c.value) << "the value is stored as given";
  }
}

TEST_F(Slider, BelowTheMinimumTheFillHidesAndTheLeastFillDrawnIsTheMinimum) {
  // With a width of 200 the least fill drawn is 0.05 * 200 = 10. The value 0.02 lies below that
  // and hides the object instead of drawing a sliver.
  slider->minFillValue = 0.05f;
  slider->SetValue(0.02f);
  EXPECT_FALSE(fill->gameObject()->activeSelf());
  slider->SetValue(0.5f);
  EXPECT_TRUE(fill->gameObject()->activeSelf());
  EXPECT_EQ(Insets(), "0 0 100 0");
  slider->SetValue(0.05f);
  EXPECT_TRUE(fill->gameObject()->activeSelf());
  // The minimum itself still counts as visible and leaves 200 - 10 = 190.
  EXPECT_EQ(Insets(), "0 0 190 0");
}

TEST_F(Slider, AValueThatIsNotANumberIsIgnored) {
  // Gives the slider a valid state first, so the loop can see that both the value and the drawing
  // stay as they were.
  slider->SetValue(0.5f);
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
    slider->SetValue(bad);
    EXPECT_EQ(slider->Value(), 0.5f);
    EXPECT_EQ(Insets(), "0 0 100 0");
  }
  // One error for each of the three rejected values; the valid one logs nothing.
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 3u);
}

TEST_F(Slider, TheBackgroundSizeIsTakenOnceAtTheFirstValue) {
  slider->SetValue(0.5f);
  slider->FillBackground()->SetSizeDelta({400, 40});
  slider->SetValue(0.5f);
  // Half of the new width would leave 200. An inset of 100 shows that the slider still works with
  // the 200 it measured at first.
  EXPECT_EQ(Insets(), "0 0 100 0");
}

TEST_F(Slider, TheValueTweenRunsOnGameTimeToItsEnd) {
  // Fixes the starting point of the tween, which then runs from 0 to 1 in one second.
  slider->SetValue(0);
  Extensions::DoValue(slider, 1.0f, 1.0f, tween::Ease::Linear);
  world.RunSeconds(0.5);
  // The tween moves in frame steps, so halfway it is only close to 0.5.
  EXPECT_NEAR(slider->Value(), 0.5f, 0.02f);
  // Together 1.1 seconds, beyond the duration of 1, so the tween has ended and the value must be
  // exactly 1.
  world.RunSeconds(0.6);
  EXPECT_EQ(slider->Value(), 1.0f);
  EXPECT_EQ(Insets(), "0 0 0 0");
}

TEST(ImprovedScrollRect, ATapOnTheScrollViewIsReported) {
  engine::TestWorld world;
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  engine::GameObject* view = engine::GameObject::Create("List", root->transform());
  view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
  view->AddComponent<engine::Image>();
  auto* scroll = view->AddComponent<Helpers::UI::ImprovedScrollRect>();
  int touches = 0;
  // The handler captures touches by reference. The counter is declared first and so outlives the
  // subscription.
  engine::Subscription s = scroll->OnTouch.Subscribe([&] { ++touches; });
  EXPECT_TRUE(engine::EventSystem::Click("Canvas/List").clicked);
  EXPECT_EQ(touches, 1);
}

}  // namespace
