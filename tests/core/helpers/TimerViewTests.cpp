/*
 * Checks a view that writes the remaining time of a timer into a text field. Init binds the view
 * to a timer and draws at once, after which the timer's events refresh the text. Binding another
 * timer drops the earlier one, and the view must cope with a timer that is destroyed before it.
 */
#include "core/helpers/TimerView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/helpers/Timer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Text.h"

namespace {

using Core::Helpers::Timer;
using Core::Helpers::TimerView;
using Format = Core::TimerFormater::TimerFormat;

class TimerViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::GameObject* go = engine::GameObject::Create("TimerView");
    // Inactive until its references and prefix are set, so the view does not wake up half wired.
    go->SetActive(false);
    content = engine::GameObject::Create("Content", go->transform());
    text = content->AddComponent<engine::Text>();
    view = go->AddComponent<TimerView>();
    view->content = content;
    view->timerText = text;
    view->timerTextPrefix = "Free in ";
    go->SetActive(true);
  }
  engine::TestWorld world{0.5};
  engine::GameObject* content = nullptr;
  engine::Text* text = nullptr;
  TimerView* view = nullptr;
};

TEST_F(TimerViewTest, FollowsItsTimer) {
  Timer timer(nullptr);
  view->Init(&timer);
  EXPECT_EQ(text->text, "Free in 00:00:00");  // never started: a zero span
  timer.Start(3605, false);
  // Start takes the first second at once: 3605 s becomes 3604 s, or 01:00:04.
  EXPECT_EQ(text->text, "Free in 01:00:04");
  world.RunSeconds(1);
  EXPECT_EQ(text->text, "Free in 01:00:03");
  view->SetFormat(Format::Format_3d_0h_or_0h_1m_or_1m_2s);  // redrawn at once, with the new rules
  // 3603 s are left; from one hour up this layout shows hours and minutes and drops the 3 s.
  EXPECT_EQ(text->text, "Free in 1h 0m");
  view->Hide();
  EXPECT_FALSE(content->activeSelf());
  view->Show();
  EXPECT_TRUE(content->activeSelf());
}

TEST_F(TimerViewTest, ANewTimerReplacesTheOldOneAndAGoneTimerIsForgotten) {
  auto first = std::make_unique<Timer>(nullptr);
  Timer second(nullptr);
  view->Init(first.get());
  first->Start(100, false);
  view->Init(&second);
  EXPECT_EQ(text->text, "Free in 00:00:00");
  world.RunSeconds(2);
  EXPECT_EQ(text->text, "Free in 00:00:00");  // the first timer no longer writes
  view->Init(first.get());
  // The view is still bound to this timer when it dies, so neither the redraw nor the view's own
  // destruction may reach back to it.
  first.reset();
  view->SetFormat(Format::Format_2s);  // the view outlives its timer safely
  engine::Destroy(view->gameObject());
  world.Step();
}

}  // namespace
