// The helper tree: parents found up the hierarchy, runs that complete once after their last
// report (also when a child has nothing to play or an element is destroyed mid-run), newer runs
// superseding older ones, the disable walk from root helpers only, and the two starters.
#include <gtest/gtest.h>

#include "tests/ui_anim/AnimFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui_anim/components/OnEnableCanvasGroupFadeAnimation.h"
#include "ui_anim/components/OnEnableMoveAnimation.h"
#include "ui_anim/helpers/LoopAutoStarter.h"
#include "ui_anim/helpers/OnEnableAutoStarter.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"

namespace {

using namespace animtest;
using namespace Features::SimpleAnimation;
using engine::GameObject;

using HelperTree = AnimTest;

OnEnableCanvasGroupFadeAnimation* LinearFade(GameObject* go, float seconds) {
  go->AddComponent<engine::CanvasGroup>();
  auto* fade = go->AddComponent<OnEnableCanvasGroupFadeAnimation>();
  fade->settings.animationTime = seconds;
  fade->settings.animationCurve = tween::Ease::Linear;
  return fade;
}

TEST_F(HelperTree, EmptyHelpersActivateOrDeactivateAndCallBackBeforeReturning) {
  GameObject* shown = Element("Shown");
  auto* showHelper = shown->AddComponent<SimpleAnimationOnEnableHelper>();
  SimpleAnimationExtensions::SetActiveWithAnimation(shown, [&] {
    trace.push_back(shown->activeSelf() ? "shown: active, called back" : "shown: called back while inactive");
  });
  trace.push_back("returned");

  GameObject* hidden = Element("Hidden");
  hidden->SetActive(true);
  hidden->AddComponent<SimpleAnimationOnDisableHelper>();
  SimpleAnimationExtensions::SetInactiveWithAnimation(hidden, [&] {
    trace.push_back(hidden->activeSelf() ? "hidden: called back while active" : "hidden: inactive, called back");
  });
  trace.push_back("returned");

  EXPECT_EQ(trace, (std::vector<std::string>{"shown: active, called back", "returned", "hidden: inactive, called back",
                                             "returned"}));
  EXPECT_EQ(showHelper->ProcessGeneration(), 1u);
}

TEST_F(HelperTree, ACallbackRunsOnceWhenTheLastAnimationHasEnded) {
  GameObject* o = Element("O");
  o->AddComponent<SimpleAnimationOnEnableHelper>();
  LinearFade(o, 0.2f);
  auto* scale = Add<LoggedShow>(o, nullptr, "scale", 0.5f);
  Calls done = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(o, done.fn());
  EXPECT_EQ(scale->played, 1);
  RunTo(0.25);
  EXPECT_EQ(done.count(), 0);
  RunTo(2.0);
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.5)});
}

// A show played again 0.1 s into a 0.3 s show: only the newer run calls back, at 0.4 s.
TEST_F(HelperTree, ANewerRunSupersedesTheRunningOne) {
  GameObject* o = Element("O");
  auto* helper = o->AddComponent<SimpleAnimationOnEnableHelper>();
  LinearFade(o, 0.3f);
  Calls first = MakeCalls();
  Calls second = MakeCalls();
  helper->PlayAnimation(first.fn());
  RunTo(0.1);
  helper->PlayAnimation(second.fn());
  RunTo(2.0);
  EXPECT_EQ(first.count(), 0);
  EXPECT_EQ(second.frames, std::vector<int>{FrameAt(0.4)});
}

// P -> M -> C: P has a show helper with a 0.3 s fade, M only a hide helper, C a show helper with
// a 0.6 s move. C's parent is P's helper (M's hide helper does not count); P plays its own fade
// before C's move and calls back once, at 0.6 s.
TEST_F(HelperTree, ParentIsTheNearestHelperOfTheSameFamily) {
  GameObject* p = Element("P");
  auto* pHelper = p->AddComponent<SimpleAnimationOnEnableHelper>();
  Add<LoggedShow>(p, &trace, "P.fade", 0.3f);
  GameObject* m = Element("M", p);
  m->SetActive(true);
  m->AddComponent<SimpleAnimationOnDisableHelper>();
  GameObject* c = Element("C", m);
  c->SetActive(true);
  auto* cHelper = c->AddComponent<SimpleAnimationOnEnableHelper>();
  Add<LoggedShow>(c, &trace, "C.move", 0.6f);

  Calls done = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(p, done.fn());
  EXPECT_EQ(cHelper->ParentHelper(), pHelper);
  EXPECT_EQ(pHelper->ChildHelpers(), std::vector<SimpleAnimationOnEnableHelper*>{cHelper});
  EXPECT_EQ(trace, (std::vector<std::string>{"P.fade.Play", "C.move.Play"}));
  RunTo(2.0);
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.6)});
}

TEST_F(HelperTree, OnlyRootHelpersWalkTheTreeWhenTheirObjectIsDeactivated) {
  struct Case {
    const char* name;
    bool childRegistersInParent;
    bool deactivateParent;
    int parentFadeDisabled;
    int childMoveDisabled;
  };
  const Case cases[] = {
      {"child deactivated: its helper has a parent", true, false, 0, 0},
      {"parent deactivated: one walk from the root", true, true, 1, 1},
      {"child helper kept apart: a root of its own", false, false, 0, 1},
      {"parent deactivated, child apart: each root walks its own", false, true, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GameObject* p = Element("P");
    p->AddComponent<SimpleAnimationOnEnableHelper>();
    auto* fade = Add<LoggedShow>(p, nullptr, "fade", 0.3f);
    GameObject* c = Element("C", p);
    c->SetActive(true);
    auto* childHelper = c->AddComponent<SimpleAnimationOnEnableHelper>();
    childHelper->isRegisterInParent = k.childRegistersInParent;
    auto* move = Add<LoggedShow>(c, nullptr, "move", 0.6f);
    SimpleAnimationExtensions::SetActiveWithAnimation(p);
    Frames(60);
    (k.deactivateParent ? p : c)->SetActive(false);
    EXPECT_EQ(fade->disabled, k.parentFadeDisabled);
    EXPECT_EQ(move->disabled, k.childMoveDisabled);
    engine::Destroy(p);
    Frames(1);
  }
}

// A child helper with nothing to play reports from inside its own run, while its parent is still
// starting: the parent completes once, when its last animation ends, not at once and again later.
TEST_F(HelperTree, AChildWithNothingToPlayDoesNotCompleteTheRunEarly) {
  GameObject* p = Element("P");
  p->AddComponent<SimpleAnimationOnEnableHelper>();
  GameObject* empty = Element("Empty", p);
  empty->SetActive(true);
  empty->AddComponent<SimpleAnimationOnEnableHelper>();
  GameObject* busy = Element("Busy", p);
  busy->SetActive(true);
  busy->AddComponent<SimpleAnimationOnEnableHelper>();
  Add<LoggedShow>(busy, nullptr, "busy", 0.3f);
  Calls done = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(p, done.fn());
  EXPECT_EQ(done.count(), 0);
  RunTo(1.0);
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.3)});
}

TEST_F(HelperTree, AnElementDestroyedMidRunNoLongerHoldsItUp) {
  struct Case {
    const char* name;
    double destroyAt;
    bool componentOnly;
    int expectedFrame;
  };
  // P's own fade ends at 0.3 s, the child's at 0.6 s. A destruction asked for between frames
  // takes effect at the end of the next frame.
  const Case cases[] = {
      {"child element destroyed while the parent's fade runs", 0.1, false, FrameAt(0.3)},
      {"child element destroyed after the parent's fade ended", 0.45, false, FrameAt(0.45) + 1},
      {"only the child's animation component destroyed", 0.45, true, FrameAt(0.45) + 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    frame = 0;
    GameObject* p = Element("P");
    p->AddComponent<SimpleAnimationOnEnableHelper>();
    Add<LoggedShow>(p, nullptr, "fade", 0.3f);
    GameObject* c = Element("C", p);
    c->SetActive(true);
    c->AddComponent<SimpleAnimationOnEnableHelper>();
    auto* childAnimation = Add<LoggedShow>(c, nullptr, "child", 0.6f);
    Calls done = MakeCalls();
    SimpleAnimationExtensions::SetActiveWithAnimation(p, done.fn());
    RunTo(k.destroyAt);
    if (k.componentOnly) engine::Destroy(childAnimation);
    else engine::Destroy(c);
    RunTo(1.0);
    EXPECT_EQ(done.frames, std::vector<int>{k.expectedFrame});
    engine::Destroy(p);
    Frames(1);
  }
}

TEST_F(HelperTree, ARunWhoseHelperIsDestroyedNeverCallsBack) {
  GameObject* o = Element("O");
  o->AddComponent<SimpleAnimationOnEnableHelper>();
  LinearFade(o, 0.3f);
  Calls done = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(o, done.fn());
  RunTo(0.1);
  engine::Destroy(o);
  RunTo(1.0);
  EXPECT_EQ(done.count(), 0);
}

TEST_F(HelperTree, StoppingLeavesTheRunPendingForEver) {
  GameObject* o = Element("O");
  auto* helper = o->AddComponent<SimpleAnimationOnEnableHelper>();
  auto* fade = LinearFade(o, 0.3f);
  Calls done = MakeCalls();
  helper->PlayAnimation(done.fn());
  RunTo(0.15);
  helper->StopAnimation();
  const float frozen = fade->WorkGroup()->alpha;
  RunTo(2.0);
  EXPECT_EQ(done.count(), 0);
  EXPECT_FLOAT_EQ(fade->WorkGroup()->alpha, frozen);
  EXPECT_NEAR(frozen, 0.5f, 0.02f);
}

// An animation registered twice is started once per run and the run still completes.
TEST_F(HelperTree, ADoubleRegistrationDoesNotBlockTheRun) {
  GameObject* o = Element("O");
  auto* helper = o->AddComponent<SimpleAnimationOnEnableHelper>();
  auto* fade = Add<LoggedShow>(o, nullptr, "fade", 0.2f);
  o->SetActive(true);
  helper->RegisterOwnedAnimatable(fade);
  EXPECT_EQ(helper->MyAnimations().size(), 2u);
  Calls done = MakeCalls();
  helper->PlayAnimation(done.fn());
  EXPECT_EQ(fade->played, 1);
  RunTo(1.0);
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.2)});
  helper->UnregisterOwnedAnimatable(fade);
  EXPECT_EQ(helper->MyAnimations().size(), 1u);
}

// An OnEnableAutoStarter shows its object again from inside the outer show's activation: the
// outer run, which starts last, is the newest and calls back once.
TEST_F(HelperTree, AnAutoStarterInsideAShowLetsTheOuterRunReport) {
  GameObject* o = Element("O");
  o->AddComponent<OnEnableAutoStarter>();
  auto* helper = o->AddComponent<SimpleAnimationOnEnableHelper>();
  auto* fade = Add<LoggedShow>(o, nullptr, "fade", 0.3f);
  Calls done = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(o, done.fn());
  EXPECT_EQ(helper->ProcessGeneration(), 2u);  // the starter's run, then the outer one
  EXPECT_EQ(fade->played, 1);                  // registered after the starter's run began
  RunTo(1.0);
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.3)});

  o->SetActive(false);
  o->SetActive(true);  // the starter alone shows it: a run with no callback
  EXPECT_EQ(helper->ProcessGeneration(), 3u);
  EXPECT_EQ(fade->played, 2);
}

TEST_F(HelperTree, ALoopAutoStarterStartsTheLoopsAfterATenthOfARealSecond) {
  engine::Time::setTimeScale(0);
  GameObject* o = Element("O");
  auto* loopHelper = o->AddComponent<SimpleAnimationLoopHelper>();
  auto* loop = Add<LoggedLoop>(o, &trace, "loop", -1);
  auto* starter = o->AddComponent<LoopAutoStarter>();
  starter->loopHelper = loopHelper;
  o->SetActive(true);
  Frames(FrameAt(0.1) - 1);
  EXPECT_EQ(loop->played, 0);
  Frames(1);
  EXPECT_EQ(loop->played, 1);

  o->SetActive(false);  // disabled again right after the enable: the start still comes
  o->SetActive(true);
  o->SetActive(false);
  Frames(FrameAt(0.1));
  EXPECT_EQ(loop->played, 2);
}

}  // namespace
