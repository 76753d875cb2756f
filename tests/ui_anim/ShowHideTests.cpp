// Showing and hiding with animation: the plain fallback, interruptions, replays, the loop
// bookkeeping, the component forms and the helper caches.
#include <gtest/gtest.h>

#include "tests/ui_anim/AnimFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/TweenManager.h"
#include "ui_anim/components/OnDisableCanvasGroupFadeAnimation.h"
#include "ui_anim/components/OnEnableCanvasGroupFadeAnimation.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"

namespace {

using namespace animtest;
using namespace Features::SimpleAnimation;
using engine::GameObject;

class ShowHide : public AnimTest {
 protected:
  /// An element with a 0.3 s linear canvas-group fade in and a 0.3 s linear fade out.
  GameObject* Faded(const std::string& name) {
    GameObject* o = Element(name);
    group = o->AddComponent<engine::CanvasGroup>();
    o->AddComponent<SimpleAnimationOnEnableHelper>();
    o->AddComponent<SimpleAnimationOnDisableHelper>();
    auto* in = o->AddComponent<OnEnableCanvasGroupFadeAnimation>();
    in->settings.animationCurve = tween::Ease::Linear;
    auto* out = o->AddComponent<OnDisableCanvasGroupFadeAnimation>();
    out->settings.animationCurve = tween::Ease::Linear;
    return o;
  }
  engine::CanvasGroup* group = nullptr;
};

TEST_F(ShowHide, WithoutHelpersTheObjectSwitchesAndCallsBackAtOnce) {
  GameObject* o = Element("Plain");
  Calls shown = MakeCalls();
  Calls hidden = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(o, shown.fn());
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(shown.count(), 1);
  SimpleAnimationExtensions::SetInactiveWithAnimation(o, hidden.fn());
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(hidden.count(), 1);
  SimpleAnimationExtensions::SetActiveWithAnimation(o);  // no callback at all is fine
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(SimpleAnimationExtensions::CachedHelperCount(), 0u);  // misses are not cached
}

TEST_F(ShowHide, ComponentFormsDoNothingForAMissingOrDestroyedComponent) {
  GameObject* o = Element("O");
  auto* image = o->AddComponent<engine::Image>();
  Calls calls = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(image, calls.fn());  // the component's object
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(calls.count(), 1);

  engine::Destroy(image);
  SimpleAnimationExtensions::SetInactiveWithAnimation(image, calls.fn());
  EXPECT_TRUE(o->activeSelf());
  engine::Component* none = nullptr;
  SimpleAnimationExtensions::SetActiveWithAnimation(none, calls.fn());
  SimpleAnimationExtensions::SetInactiveWithAnimation(none, calls.fn());
  EXPECT_EQ(calls.count(), 1);

  // The object forms refuse a missing object with an error and no callback.
  GameObject* gone = nullptr;
  SimpleAnimationExtensions::SetActiveWithAnimation(gone, calls.fn());
  EXPECT_EQ(calls.count(), 1);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "SetActiveWithAnimation"));
}

TEST_F(ShowHide, AShowInterruptsAHideAndAHideInterruptsAShow) {
  {
    SCOPED_TRACE("show 0.1 s into a hide");
    GameObject* o = Faded("O");
    SimpleAnimationExtensions::SetActiveWithAnimation(o);
    RunTo(0.5);
    frame = 0;
    Calls hidden = MakeCalls();
    Calls shown = MakeCalls();
    SimpleAnimationExtensions::SetInactiveWithAnimation(o, hidden.fn());
    RunTo(0.1);
    SimpleAnimationExtensions::SetActiveWithAnimation(o, shown.fn());
    RunTo(1.0);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(hidden.count(), 0);
    EXPECT_EQ(shown.frames, std::vector<int>{FrameAt(0.4)});
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  }
  {
    SCOPED_TRACE("hide 0.1 s into a show");
    frame = 0;
    GameObject* o = Faded("P");
    Calls hidden = MakeCalls();
    Calls shown = MakeCalls();
    SimpleAnimationExtensions::SetActiveWithAnimation(o, shown.fn());
    RunTo(0.1);
    SimpleAnimationExtensions::SetInactiveWithAnimation(o, [&] {
      trace.push_back(o->activeSelf() ? "called back while active" : "inactive, then called back");
      hidden.fn()();
    });
    RunTo(FrameAt(0.4) / 60.0 - 1.0 / 60.0);
    EXPECT_TRUE(o->activeSelf());
    RunTo(1.0);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(hidden.frames, std::vector<int>{FrameAt(0.4)});
    EXPECT_EQ(trace, std::vector<std::string>{"inactive, then called back"});
  }
}

TEST_F(ShowHide, AShowReplayedMidRunCallsBackOnceForTheNewerCallFromTheStartValues) {
  GameObject* o = Faded("O");
  Calls first = MakeCalls();
  Calls second = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(o, first.fn());
  RunTo(0.1);
  EXPECT_GT(group->alpha, 0.2f);
  SimpleAnimationExtensions::SetActiveWithAnimation(o, second.fn());
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);            // replayed from its start value
  EXPECT_EQ(tween::Manager::ActiveCount(), 1u);   // the first fade is gone, not left running
  Frames(1);
  EXPECT_NEAR(group->alpha, 1.0f / 18.0f, 1e-4f);  // one fade writes the alpha, not two
  RunTo(2.0);
  EXPECT_EQ(first.count(), 0);
  EXPECT_EQ(second.frames, std::vector<int>{FrameAt(0.4)});
}

TEST_F(ShowHide, HidingAnInactiveOrNeverActiveObject) {
  GameObject* never = Faded("Never");
  Calls calls = MakeCalls();
  // Never active: nothing has registered yet, so its hide has nothing to play.
  SimpleAnimationExtensions::SetInactiveWithAnimation(never, calls.fn());
  EXPECT_EQ(calls.frames, std::vector<int>{0});
  // Showing activates it first, so its fade registers in time and plays.
  SimpleAnimationExtensions::SetActiveWithAnimation(never, calls.fn());
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  RunTo(0.3);
  EXPECT_EQ(calls.frames, (std::vector<int>{0, FrameAt(0.3)}));
  SimpleAnimationExtensions::SetInactiveWithAnimation(never);
  RunTo(1.0);
  ASSERT_FALSE(never->activeSelf());
  // Hidden again while inactive: the hide still waits for its fade.
  frame = 0;
  SimpleAnimationExtensions::SetInactiveWithAnimation(never, calls.fn());
  RunTo(1.0);
  EXPECT_EQ(calls.frames, (std::vector<int>{0, FrameAt(0.3), FrameAt(0.3)}));
  EXPECT_FALSE(never->activeSelf());
}

// O has show and loop helpers; O2 only a loop helper.
TEST_F(ShowHide, LoopsAreStoppedAndRestartedByShowsAndStoppedByHides) {
  GameObject* o = Element("O");
  o->SetActive(true);
  o->AddComponent<SimpleAnimationOnEnableHelper>();
  o->AddComponent<SimpleAnimationLoopHelper>();
  Add<LoggedShow>(o, &trace, "show", 0.3f);
  Add<LoggedLoop>(o, &trace, "loop", -1);
  SimpleAnimationExtensions::SetActiveWithAnimation(o);
  EXPECT_EQ(trace, (std::vector<std::string>{"loop.Stop", "show.Play", "loop.Play"}));

  trace.clear();
  SimpleAnimationExtensions::SetInactiveWithAnimation(o);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "loop.Stop");
  EXPECT_FALSE(o->activeSelf());

  trace.clear();
  GameObject* o2 = Element("O2");
  o2->SetActive(true);
  o2->AddComponent<SimpleAnimationLoopHelper>();
  Add<LoggedLoop>(o2, &trace, "loop2", -1);
  SimpleAnimationExtensions::SetActiveWithAnimation(o2);
  SimpleAnimationExtensions::SetInactiveWithAnimation(o2);
  SimpleAnimationExtensions::SetActiveWithAnimation(o2);
  // Never known through a show helper: this part never starts or stops its loop.
  for (const std::string& line : trace) EXPECT_TRUE(line == "loop2.OnDisabled") << line;
}

TEST_F(ShowHide, CachesAreKeyedByObjectAndDroppedWhenTheHelpersGo) {
  GameObject* o = Faded("O");
  SimpleAnimationExtensions::SetActiveWithAnimation(o);
  EXPECT_EQ(SimpleAnimationExtensions::CachedHelperCount(), 2u);  // show and hide
  engine::Destroy(o);
  Frames(1);
  EXPECT_EQ(SimpleAnimationExtensions::CachedHelperCount(), 0u);

  // A helper found once stays in use while it lives, even when the lookup would find another.
  GameObject* p = Faded("P");
  SimpleAnimationExtensions::SetInactiveWithAnimation(p);  // never active: both helpers cached
  EXPECT_EQ(SimpleAnimationExtensions::CachedHelperCount(), 2u);
  engine::Destroy(p);  // destroyed without ever waking up: the helpers' teardown still drops them
  Frames(1);
  EXPECT_EQ(SimpleAnimationExtensions::CachedHelperCount(), 0u);

  // A helper added later to an object shown plainly before is found by the next call.
  GameObject* q = Element("Q");
  SimpleAnimationExtensions::SetActiveWithAnimation(q);
  q->AddComponent<SimpleAnimationOnDisableHelper>();
  Add<LoggedHide>(q, &trace, "hide", 0.2f);
  Calls hidden = MakeCalls();
  frame = 0;
  SimpleAnimationExtensions::SetInactiveWithAnimation(q, hidden.fn());
  EXPECT_TRUE(q->activeSelf());
  RunTo(1.0);
  EXPECT_EQ(hidden.frames, std::vector<int>{FrameAt(0.2)});
  EXPECT_FALSE(q->activeSelf());
}

}  // namespace
