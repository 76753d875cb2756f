/*
 * Runs the tween, routine and UI helpers in a simulated world and checks the state they leave
 * behind. Most timed tests start a helper, advance the world by part of its length, look at the
 * half-way state, then run past the end with some slack. Others kill or replace a running effect
 * and run on, to show that nothing keeps writing. The layout tests need no time at all: they build
 * small trees of rectangles and compare plain numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extensions/RoutineExtensions.h"
#include "core/extensions/TweenExtensions.h"
#include "core/extensions/UIExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/ui_effects/Shine.h"
#include "platform/ui_effects/Transition.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Each test gets a fresh world. The log capture outlives a test, so it is cleared first;
// RectangleTests compares the complete list of errors and would otherwise see earlier ones.
struct ExtensionsTest : ::testing::Test {
  engine::TestWorld world;
  void SetUp() override { engine::Debug::ClearCapture(); }

  // Makes an object that has a RectTransform from the start. Without a parent it becomes a root;
  // further components are added through gameObject().
  static RectTransform* Rect(const std::string& name, engine::Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
  }
};

TEST_F(ExtensionsTest, IntegerCounterUpdatesWithNonDecreasingValuesEndingOnTheEnd) {
  std::vector<int> values;
  Extensions::DoValue(0, 100, 1, [&](int v) { values.push_back(v); });
  world.RunSeconds(1.2);
  ASSERT_GE(values.size(), 50u);
  for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
  EXPECT_GE(values.front(), 0);
  EXPECT_EQ(values.back(), 100);

  // It follows the game's time scale.
  values.clear();
  // With the scale at zero, game time stands still, so the callback may report the start value but
  // nothing beyond it.
  engine::Time::setTimeScale(0);
  Extensions::DoValue(0, 10, 0.5f, [&](int v) { values.push_back(v); });
  world.RunSeconds(1);
  for (int v : values) EXPECT_EQ(v, 0);
}

/// Anything with a float Value, as the custom slider of the screens.
struct FakeSlider : engine::Object {
  float value = 0.2f;
  float Value() const { return value; }
  void SetValue(float v) { value = v; }
};

// The slider itself is the key for killing. The first tween has already ended after 0.6 s, so Kill
// counts only the second. That one is about half way from 1 to 0 when it is cut, which is why the
// stopped value must be above zero and stay unchanged.
TEST_F(ExtensionsTest, SliderValueTweenIsKilledWithTheSlidersTweens) {
  FakeSlider slider;
  Extensions::DoValue(&slider, 1.0f, 0.5f, tween::Ease::Linear);
  world.RunSeconds(0.6);
  EXPECT_FLOAT_EQ(slider.value, 1.0f);
  Extensions::DoValue(&slider, 0.0f, 1.0f, tween::Ease::Linear);
  world.RunSeconds(0.5);
  EXPECT_EQ(tween::Kill(&slider), 1);
  const float stopped = slider.value;
  world.RunSeconds(1);
  EXPECT_FLOAT_EQ(slider.value, stopped);
  EXPECT_GT(stopped, 0.0f);
}

TEST_F(ExtensionsTest, HideCallsBackBeforeDeactivatingAndShowCancelsAHide) {
  auto* group = Rect("Panel")->gameObject()->AddComponent<engine::CanvasGroup>();
  std::vector<std::string> trace;
  // The callback records whether the object is still active when it is called, so the trace proves
  // the order: callback first, deactivation after.
  Extensions::Hide(group, [&] { trace.push_back(group->gameObject()->activeSelf() ? "callback while active" : "late"); },
                   0.2f, 0.1f);
  // Input is blocked as soon as Hide is called, before any frame has run, so a panel that is
  // fading out can't be clicked.
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
  world.RunSeconds(0.5);
  EXPECT_EQ(trace, (std::vector<std::string>{"callback while active"}));
  EXPECT_FALSE(group->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha, 0);

  Extensions::Show(group, 0.2f);
  EXPECT_TRUE(group->gameObject()->activeSelf());
  EXPECT_TRUE(group->interactable);
  world.RunSeconds(0.3);
  EXPECT_FLOAT_EQ(group->alpha, 1);

  trace.clear();
  // Show arrives 0.1 s into this hide. Had the hide carried on, the following half second would
  // have been long enough for it to call back and deactivate the object.
  Extensions::Hide(group, [&] { trace.push_back("hidden"); }, 0.2f, 0);
  world.RunSeconds(0.1);
  Extensions::Show(group, 0.2f);
  world.RunSeconds(0.5);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(group->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(ExtensionsTest, EffectTweensDriveTheirFactorsAndDieWithTheEffect) {
  GameObject* go = GameObject::Create("Badge");
  auto* shine = go->AddComponent<ui_effects::Shine>();
  auto* transition = go->AddComponent<ui_effects::Transition>();
  // With a linear ease the half-way values are easy to work out: at 0.25 of 0.5 s the factor is
  // 0.5, and brightness going from 1 to 3 is 2.
  auto linear = [](float t) { return t; };
  Extensions::DOEffectFactor(shine, 1, 0.5f, linear);
  Extensions::DOBrightness(shine, 3, 0.5f, linear);
  Extensions::DOPlay(transition, 1, 0.5f);
  world.RunSeconds(0.25);
  EXPECT_NEAR(shine->effectFactor, 0.5f, 0.05f);
  EXPECT_NEAR(shine->brightness, 2.0f, 0.1f);
  world.RunSeconds(0.3);
  EXPECT_FLOAT_EQ(shine->effectFactor, 1);
  EXPECT_FLOAT_EQ(shine->brightness, 3);
  EXPECT_FLOAT_EQ(transition->effectFactor, 1);

  // The effect is the tweens' target: killing its tweens stops them.
  Extensions::DOEffectFactor(shine, 0, 1, linear);
  world.RunSeconds(0.2);
  tween::Kill(shine);
  const float stopped = shine->effectFactor;
  world.RunSeconds(1);
  EXPECT_FLOAT_EQ(shine->effectFactor, stopped);
}

// The callback is joined after two appended tweens of 0.5 s each, so it fires when the second one
// starts, at 0.5 s. An appended callback would fire at 1 s instead.
TEST_F(ExtensionsTest, JoinCallbackFiresWhereItWasJoined) {
  float value = 0;
  std::vector<float> seenAt;
  tween::Sequence s = tween::Sequence::Create();
  s.Append(tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f));
  s.Append(tween::To([&] { return value; }, [&](float v) { value = v; }, 2.0f, 0.5f));
  Extensions::JoinCallback(s, [&] { seenAt.push_back(engine::Time::time()); });
  world.RunSeconds(1.2);
  ASSERT_EQ(seenAt.size(), 1u);
  EXPECT_NEAR(seenAt[0], 0.5, 0.05);
}

TEST_F(ExtensionsTest, StopCoroutineSafeStopsOnlyWhatRuns) {
  auto* host = GameObject::Create("Host")->AddComponent<engine::Text>();
  // An empty handle is accepted and answered with false, so callers needn't check whether they
  // ever started a routine.
  EXPECT_FALSE(Extensions::StopCoroutineSafe(host, {}));
  // Ten seconds of counting and no frames in between: the routine is surely still running when it
  // is stopped.
  engine::RoutineHandle counting = Extensions::AnimateText(host, 0, 1000, "{0}", 10);
  ASSERT_TRUE(engine::IsRunning(counting));
  EXPECT_TRUE(Extensions::StopCoroutineSafe(host, counting));
  EXPECT_FALSE(engine::IsRunning(counting));
}

TEST_F(ExtensionsTest, AnimateTextCountsUpToTheMaximumAndNeverPastIt) {
  auto* text = GameObject::Create("Label")->AddComponent<engine::Text>();
  std::vector<int> shown;
  engine::RoutineHandle h = Extensions::AnimateText(text, 10, 20, "x{0}", 1);
  // The start value is written during the call itself, before the first frame.
  EXPECT_EQ(text->text, "x10");
  // The limit of 70 frames keeps a routine that never ends from hanging the test; one second
  // should take about 60.
  for (int i = 0; i < 70 && engine::IsRunning(h); ++i) {
    world.Step();
    shown.push_back(std::stoi(text->text.substr(1)));
  }
  EXPECT_FALSE(engine::IsRunning(h));
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
  for (int v : shown) EXPECT_LE(v, 20);
  EXPECT_EQ(text->text, "x20");
  EXPECT_NEAR(static_cast<double>(shown.size()), 60, 2);

  Extensions::AnimateText(text, 0, 5, "{0}", 0);  // no length: the maximum at once
  EXPECT_EQ(text->text, "5");
}

TEST_F(ExtensionsTest, InsetSettersWriteTheOffsets) {
  RectTransform* r = Rect("Fill");
  // With the anchors stretched over the parent, the offsets are distances from its edges. Insets
  // count inwards, so top and right are stored negated (10 becomes -10) while left and bottom keep
  // their sign.
  r->SetAnchors({0, 0}, {1, 1});
  EXPECT_EQ(Extensions::SetTop(r, 10), r);
  EXPECT_FLOAT_EQ(r->offsetMax().y, -10);
  Extensions::SetLeft(r, 10);
  EXPECT_FLOAT_EQ(r->offsetMin().x, 10);
  Extensions::SetRight(r, 4);
  EXPECT_FLOAT_EQ(r->offsetMax().x, -4);
  Extensions::SetBottom(r, 3);
  EXPECT_FLOAT_EQ(r->offsetMin().y, 3);
  EXPECT_FLOAT_EQ(r->offsetMax().y, -10);
}

TEST_F(ExtensionsTest, RectangleTests) {
  std::vector<Vector3> corners(4);
  Extensions::GetLocalCorners(engine::Rect(1, 2, 3, 4), &corners);
  // The order is lower left, upper left, upper right, lower right. The rectangle spans x 1 to 4
  // and y 2 to 6.
  EXPECT_EQ(corners, (std::vector<Vector3>{{1, 2, 0}, {1, 6, 0}, {4, 6, 0}, {4, 2, 0}}));
  std::vector<Vector3> few(3);
  // A list that is too short and a null one both log the same error, and the short list is left
  // untouched.
  Extensions::GetLocalCorners(engine::Rect(1, 2, 3, 4), &few);
  Extensions::GetLocalCorners(engine::Rect(1, 2, 3, 4), nullptr);
  EXPECT_EQ(engine::Debug::Texts(engine::LogType::Error),
            std::vector<std::string>(2, "Calling GetLocalCorners with an array that is null or has less than 4 elements."));
  EXPECT_EQ(few, std::vector<Vector3>(3));

  const engine::Rect box(0, 0, 10, 10);
  EXPECT_TRUE(Extensions::Contains(box, {{0, 0, 0}}));
  // One point inside is enough for true, so both points here have to miss: x = 10 lies on the
  // excluded edge and x = -1 is outside.
  EXPECT_FALSE(Extensions::Contains(box, {{10, 5, 0}, {-1, 5, 0}}));  // max edges excluded

  // The parent spans -50 to 50 on both axes. Corner spans 40 to 140, so its point (40, 40) is
  // inside. Cover spans -150 to 150, so only its centre falls inside, and only the nine-point form
  // sees that.
  RectTransform* parent = Rect("Parent");
  parent->SetSizeDelta({100, 100});
  RectTransform* corner = Rect("Corner", parent);
  corner->SetSizeDelta({100, 100});
  corner->SetAnchoredPosition({90, 90});  // only its lower-left corner is inside
  RectTransform* cover = Rect("Cover", parent);
  cover->SetSizeDelta({300, 300});  // covers the parent, no corner inside
  EXPECT_TRUE(Extensions::Contains(parent, corner));
  EXPECT_FALSE(Extensions::Contains(parent, cover));
  // The nine-point form also tests the centre and edge midpoints.
  EXPECT_TRUE(Extensions::Contains(parent->rect(), parent, cover));
}

TEST_F(ExtensionsTest, PointerOverUIHonoursTheButtonAndTheExceptionTags) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  RectTransform* button = Rect("Joystick", canvas->transform());
  button->SetSizeDelta({200, 200});
  button->gameObject()->AddComponent<engine::Image>();
  button->gameObject()->tag = "Joystick";
  world.Step();
  const Vector2 centre = engine::RectTransformUtility::ScreenCenter(button);

  engine::Input::MoveMouse(centre);
  // Every mouse change is followed by a step before the query, so that the new input is in effect
  // when it is asked about.
  world.Step();
  EXPECT_FALSE(Extensions::IsPointerOverUIObject({}));  // no button held
  engine::Input::PressMouse(centre);
  world.Step();
  EXPECT_TRUE(Extensions::IsPointerOverUIObject({}));
  // The pointer hits nothing but the tagged button, so excepting that tag leaves no hit.
  EXPECT_FALSE(Extensions::IsPointerOverUIObject({"Joystick"}));
}

TEST_F(ExtensionsTest, ScrollingTweensTheContentWithTheScrollViewOff) {
  RectTransform* view = Rect("Scroll");
  view->SetSizeDelta({100, 100});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  RectTransform* content = Rect("Content", view);
  content->SetSizeDelta({100, 400});
  scroll->content = content;
  scroll->viewport = view;
  int changes = 0;
  // The handle is kept in a local so that it lives as long as the test. The helper reports a zero
  // vector on each change, not the scroll position.
  engine::Subscription s = scroll->onValueChanged.Subscribe([&](Vector2 v) {
    EXPECT_EQ(v, Vector2::zero);
    ++changes;
  });
  // The range is content size minus viewport size: 400 - 100 = 300 vertically and 100 - 100 = 0
  // horizontally.
  EXPECT_FLOAT_EQ(Extensions::GetMaxVerticalScrollPosition(scroll), 300);
  EXPECT_FLOAT_EQ(Extensions::GetMaxHorizontalScrollPosition(scroll), 0);

  Extensions::DoVerticalScroll(scroll, 250, 0.5f, tween::Ease::Linear);
  world.RunSeconds(0.25);
  // The scroll view is off while the tween moves the content and comes back on when it ends.
  EXPECT_FALSE(scroll->enabled());
  world.RunSeconds(0.35);
  EXPECT_TRUE(scroll->enabled());
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 250);
  EXPECT_GT(changes, 10);

  // The target of 20 is reached although the horizontal range is 0, so the position isn't clamped.
  Extensions::DoHorizontalScroll(scroll, 20);  // 0.01 s
  world.RunFrames(2);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 20);
}

TEST_F(ExtensionsTest, RebuildWithDisableSwitchesTheGroupOffAfterATenthOfASecond) {
  auto* group = Rect("List")->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  group->SetEnabled(false);
  Extensions::RebuildWithDisable(group);
  EXPECT_TRUE(group->enabled());
  EXPECT_TRUE(group->gameObject()->activeSelf());
  // The checks at 0.05 s and 0.15 s bracket the tenth of a second after which the group goes off.
  world.RunSeconds(0.05);
  EXPECT_TRUE(group->enabled());
  world.RunSeconds(0.1);
  EXPECT_FALSE(group->enabled());

  Extensions::Rebuild(group);
  EXPECT_TRUE(group->gameObject()->activeSelf());
}

}  // namespace
