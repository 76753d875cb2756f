// The text and gradient add-on: per-character fades and moves on their exact timelines, start
// values on play or after the delay, the animator's lifetime, and the gradient sweeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/ui_anim/AnimFixture.h"
#include "platform/engine/ui/Text.h"
#include "platform/ui_effects/Gradient.h"
#include "ui_anim/addons/LoopGradientAnimation.h"
#include "ui_anim/addons/OnDisableTextFadeAnimation.h"
#include "ui_anim/addons/OnEnableTextFadeAnimation.h"
#include "ui_anim/addons/OnEnableTextMoveAnimation.h"
#include "ui_anim/addons/TextAnimatorCharData.h"
#include "ui_anim/addons/TextAnimatorHolder.h"

namespace {

using namespace animtest;
using namespace Features::SimpleAnimation;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Direction = ui_effects::Gradient::Direction;

class TextAndGradient : public AnimTest {
 protected:
  /// A label with a holder and a show helper, saying `text`.
  GameObject* Label(const std::string& text, GameObject* parent = nullptr) {
    GameObject* go = Element("Label", parent);
    go->AddComponent<engine::Text>()->text = text;
    holder = go->AddComponent<TextAnimatorHolder>();
    go->AddComponent<SimpleAnimationOnEnableHelper>();
    return go;
  }
  float CharAlpha(int i) { return static_cast<float>(holder->Animator()->GetCharColor(i).a) / 255.0f; }
  TextAnimatorHolder* holder = nullptr;
};

// T = 0.3 s fixed, P = 80 %, linear: 10 characters each fade for 0.024 s, 0.006 s apart (the
// whole text in 0.078 s); 5 characters in reverse order 0.012 s apart for 0.048 s each, the last
// first; a single character for 0.24 s; an empty text completes right after its delay.
TEST_F(TextAndGradient, CharactersFadeOneAfterAnotherOnTheirTimeline) {
  struct Case {
    const char* text;
    bool reverse;
    float delay;
    double step;
    double length;
    int endFrame;
  };
  const Case cases[] = {
      {"0123456789", false, 0, 0.006, 0.024, FrameAt(0.078)},
      {"abcde", true, 0, 0.012, 0.048, FrameAt(0.096)},
      {"A", false, 0, 0, 0.24, FrameAt(0.24)},
      {"", false, 0.1f, 0, 0, FrameAt(0.1)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    frame = 0;
    GameObject* go = Label(k.text);
    auto* fade = go->AddComponent<OnEnableTextFadeAnimation>();
    fade->settings.animationCurve = tween::Ease::Linear;
    fade->settings.reverseCharOrder = k.reverse;
    fade->settings.delayTime = k.delay;
    Calls done = MakeCalls();
    SimpleAnimationExtensions::SetActiveWithAnimation(go, done.fn());
    const int n = holder->Animator()->characterCount();
    for (int i = 0; i < n; ++i) EXPECT_EQ(CharAlpha(i), 0.0f);  // the start values, at play
    while (frame < k.endFrame + 2) {
      Frames(1);
      const double t = frame / 60.0;
      for (int i = 0; i < n; ++i) {
        const int order = k.reverse ? n - 1 - i : i;
        const double expected = std::clamp((t - k.step * order) / k.length, 0.0, 1.0);
        EXPECT_NEAR(CharAlpha(i), expected, 4e-3) << "character " << i << " at frame " << frame;
      }
    }
    EXPECT_EQ(done.frames, std::vector<int>{k.endFrame});
  }
}

TEST_F(TextAndGradient, StartValuesComeOnPlayOrWhenTheDelayHasPassed) {
  for (SetStartValuesType when : {SetStartValuesType::OnAnimationStart, SetStartValuesType::OnDelayEnd}) {
    const bool onPlay = when == SetStartValuesType::OnAnimationStart;
    SCOPED_TRACE(onPlay ? "on play" : "after the delay");
    frame = 0;
    GameObject* go = Label("abc");
    auto* fade = go->AddComponent<OnEnableTextFadeAnimation>();
    fade->settings.setStartValues = when;
    fade->settings.delayTime = 0.5f;
    SimpleAnimationExtensions::SetActiveWithAnimation(go);
    EXPECT_EQ(CharAlpha(2), onPlay ? 0.0f : 1.0f);
    RunTo(0.48);  // the last frame before the delay is over
    EXPECT_EQ(CharAlpha(2), onPlay ? 0.0f : 1.0f);
    RunTo(0.5);
    EXPECT_EQ(CharAlpha(2), 0.0f);
    RunTo(1.0);
    EXPECT_EQ(CharAlpha(2), 1.0f);
  }
}

// FromValue with offset (0, 30, 0): every character starts 30 units up and comes back, three
// characters 0.02 s apart for 0.08 s each.
TEST_F(TextAndGradient, CharactersMoveBackFromTheirOffset) {
  GameObject* go = Label("Go!");
  auto* move = go->AddComponent<OnEnableTextMoveAnimation>();
  move->settings.offset = {0, 30, 0};
  move->settings.animationCurve = tween::Ease::Linear;
  Calls done = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(go, done.fn());
  const std::vector<TextAnimatorCharData> chars = GetCharData(holder->Animator());
  ASSERT_EQ(chars.size(), 3u);
  for (const TextAnimatorCharData& c : chars) EXPECT_EQ(c.GetCharOffset(), Vector3(0, 30, 0));
  while (frame < FrameAt(0.12) + 1) {
    Frames(1);
    for (const TextAnimatorCharData& c : chars) {
      const double moved = std::clamp((frame / 60.0 - 0.02 * c.index) / 0.08, 0.0, 1.0);
      EXPECT_NEAR(c.GetCharOffset().y, 30 * (1 - moved), 1e-3) << "character " << c.index << " at frame " << frame;
      EXPECT_EQ(c.GetCharOffset().x, 0);
    }
  }
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.12)});
  EXPECT_EQ(move->settings.GetTargetOffset(), Vector3::zero);
}

// Deactivation disposes of the animator (its tweens first) and completes the text's tween on
// nothing; the next activation works with a fresh animator.
TEST_F(TextAndGradient, EveryActivationGetsAFreshAnimator) {
  GameObject* go = Label("Level up");
  go->AddComponent<OnEnableTextFadeAnimation>();
  go->AddComponent<SimpleAnimationOnDisableHelper>();
  go->AddComponent<OnDisableTextFadeAnimation>();
  Calls shown = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(go, shown.fn());
  Frames(2);
  go->SetActive(false);
  EXPECT_EQ(holder->Animator(), nullptr);  // none while the text is inactive
  go->SetActive(true);
  ASSERT_NE(holder->Animator(), nullptr);
  EXPECT_EQ(CharAlpha(0), 1.0f);  // at rest as the text shows it
  frame = 0;
  Calls hidden = MakeCalls();
  SimpleAnimationExtensions::SetInactiveWithAnimation(go, hidden.fn());
  RunTo(1.0);
  EXPECT_EQ(shown.count(), 0);
  EXPECT_EQ(hidden.frames, std::vector<int>{FrameAt(0.3 * 0.2 / 8 * 7 + 0.3 * 0.8 / 8)});
  EXPECT_FALSE(go->activeSelf());
}

// A text below another helper is deactivated alone while its delayed start step is pending:
// its animator is gone, the text's tween goes on writing nothing and still reports, so the
// parent's show completes.
TEST_F(TextAndGradient, AnAnimatorGoneMidRunIsLeftAlone) {
  GameObject* panel = Element("Panel");
  panel->AddComponent<SimpleAnimationOnEnableHelper>();
  Add<LoggedShow>(panel, nullptr, "panel", 0.3f);
  GameObject* label = Label("Reward", panel);
  label->SetActive(true);
  auto* fade = label->AddComponent<OnEnableTextFadeAnimation>();
  fade->settings.setStartValues = SetStartValuesType::OnDelayEnd;
  fade->settings.delayTime = 0.1f;
  Calls done = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(panel, done.fn());
  Frames(2);
  label->SetActive(false);
  RunTo(1.0);
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.3)});
}

TEST_F(TextAndGradient, AMissingHolderIsReportedAndDoesNotHangTheShow) {
  GameObject* go = Element("Bare");
  go->AddComponent<engine::Text>()->text = "x";
  go->AddComponent<SimpleAnimationOnEnableHelper>();
  go->AddComponent<OnEnableTextFadeAnimation>();
  Calls done = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(go, done.fn());
  EXPECT_EQ(done.frames, std::vector<int>{0});
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Bare"));
}

class Gradients : public AnimTest {
 protected:
  LoopGradientAnimation* Sweep(Direction direction) {
    go = Element("Shine");
    gradient = go->AddComponent<ui_effects::Gradient>();
    gradient->direction = direction;
    helper = go->AddComponent<SimpleAnimationLoopHelper>();
    auto* sweep = go->AddComponent<LoopGradientAnimation>();
    sweep->settings.direction = direction;
    sweep->settings.animationCurve = tween::Ease::Linear;
    return sweep;
  }
  void Play() {
    go->SetActive(true);
    helper->PlayAnimation(nullptr);
  }
  GameObject* go = nullptr;
  ui_effects::Gradient* gradient = nullptr;
  SimpleAnimationLoopHelper* helper = nullptr;
};

// Diagonal with only the vertical offset on, from -1 to 1: y sweeps, x keeps its value.
TEST_F(Gradients, ADiagonalSweepMovesOnlyWhatIsSwitchedOn) {
  LoopGradientAnimation* sweep = Sweep(Direction::Diagonal);
  gradient->offset2 = {0.25f, 0.5f};
  gradient->rotation = 12;
  sweep->settings.diagonalSettings.animateRotation = false;
  sweep->settings.diagonalSettings.animateVerticalOffset = true;
  Play();
  RunTo(0.15);
  EXPECT_NEAR(gradient->offset2.y, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(gradient->offset2.x, 0.25f);
  RunTo(0.3);
  EXPECT_NEAR(gradient->offset2.y, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(gradient->rotation, 12);
  RunTo(0.45);  // the next pass starts from -1 again
  EXPECT_NEAR(gradient->offset2.y, 0.0f, 1e-3f);
}

TEST_F(Gradients, WithItsPartSwitchedOffASweepOnlyWaits) {
  LoopGradientAnimation* sweep = Sweep(Direction::Horizontal);
  gradient->offset = 0.3f;
  sweep->settings.verticalHorizontalSettings.animateOffset = false;
  sweep->settings.delayBetweenLoop = 0.2f;
  Play();
  RunTo(1.0);
  EXPECT_FLOAT_EQ(gradient->offset, 0.3f);
}

TEST_F(Gradients, AngleSweepsTurnTheGradient) {
  LoopGradientAnimation* sweep = Sweep(Direction::Angle);
  sweep->settings.angleSettings.animateOffset = true;
  sweep->settings.angleSettings.fromToOffset = {0, 0.5f};
  Play();
  EXPECT_FLOAT_EQ(gradient->rotation, -180);  // the start values, at build
  RunTo(0.15);
  EXPECT_NEAR(gradient->rotation, 0, 1e-2f);
  EXPECT_NEAR(gradient->offset, 0.25f, 1e-4f);
}

// An endless sweep deactivated part way ends at once on the end of a pass; played again it
// builds a fresh loop. An Incremental sweep ends on the pass it was in, not 2^31 passes on.
TEST_F(Gradients, DeactivationEndsTheLoopOnThePassItWasIn) {
  struct Case {
    const char* name;
    tween::LoopType type;
    double at;
    float offsetAfter;
  };
  const Case cases[] = {
      {"restart", tween::LoopType::Restart, 0.45, 1.0f},
      {"yoyo, on a backward pass", tween::LoopType::Yoyo, 0.45, 1.0f},
      {"incremental, third pass", tween::LoopType::Incremental, 0.75, 5.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    frame = 0;
    LoopGradientAnimation* sweep = Sweep(Direction::Horizontal);
    sweep->settings.loopType = k.type;
    Play();
    EXPECT_EQ(sweep->settings.loopCount, std::numeric_limits<int>::max());
    RunTo(k.at);
    go->SetActive(false);
    EXPECT_NEAR(gradient->offset, k.offsetAfter, 1e-4f);
    RunTo(k.at + 0.5);
    EXPECT_NEAR(gradient->offset, k.offsetAfter, 1e-4f);
    Play();
    EXPECT_FLOAT_EQ(gradient->offset, -1.0f);
    Frames(1);
    EXPECT_NEAR(gradient->offset, -1.0f + 2.0f / 18.0f, 1e-4f);
  }
}

}  // namespace
