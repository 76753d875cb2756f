// The animation components: when each family reports its end, what stopping and deactivation
// leave behind per component, resting values saved at the first play, the sprite swap, and
// copies that never share a preset or runtime state.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "tests/ui_anim/AnimFixture.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "ui_anim/components/LoopCanvasGroupFadeAnimation.h"
#include "ui_anim/components/LoopFadeAnimation.h"
#include "ui_anim/components/LoopMoveAnimation.h"
#include "ui_anim/components/LoopPunchAnimation.h"
#include "ui_anim/components/LoopRotateAnimation.h"
#include "ui_anim/components/LoopScaleAnimation.h"
#include "ui_anim/components/LoopShakeAnimation.h"
#include "ui_anim/components/OnDisableCanvasGroupFadeAnimation.h"
#include "ui_anim/components/OnDisableFadeAnimation.h"
#include "ui_anim/components/OnDisableMoveAnimation.h"
#include "ui_anim/components/OnDisablePunchAnimation.h"
#include "ui_anim/components/OnDisableRotateAnimation.h"
#include "ui_anim/components/OnDisableScaleAnimation.h"
#include "ui_anim/components/OnDisableShakeAnimation.h"
#include "ui_anim/components/OnEnableCanvasGroupFadeAnimation.h"
#include "ui_anim/components/OnEnableChangeSpriteAnimation.h"
#include "ui_anim/components/OnEnableFadeAnimation.h"
#include "ui_anim/components/OnEnableMoveAnimation.h"
#include "ui_anim/components/OnEnablePunchAnimation.h"
#include "ui_anim/components/OnEnableRotateAnimation.h"
#include "ui_anim/components/OnEnableScaleAnimation.h"
#include "ui_anim/components/OnEnableShakeAnimation.h"
#include "ui_anim/components/SAPath.h"

namespace {

using namespace animtest;
using namespace Features::SimpleAnimation;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

using Components = AnimTest;

// Picks the helper a test adds and how it drives the element: a Show kind is played by switching
// the element on, a Hide kind is played on an active element that is switched off at the end.
enum class Family { Show, Hide, Loop };

/// One component kind: how to put it on an element, and the property it animates.
struct Kind {
  // Serves both as the element's name and as the trace label, so a failed check names its row.
  const char* name;
  Family family;
  // Runs after the helper has been added and before the first play, so the component and its
  // settings are complete when the run starts.
  std::function<void(GameObject*)> add;
  // Looks the component up again on each call, so one reader serves whichever element the row is
  // currently being tried on.
  std::function<float(GameObject*)> read;
  // Read before a single frame has run, so it is the value the play call itself has to set.
  float atPlay;             // right after the play
  float atEnd;              // once it has ended (a hidden element has been deactivated too)
  float afterDeactivation;  // deactivated half way through
};

// The readers dereference the component without a null check, so a row must pair each one with an
// add function that puts that component on the element.
float Alpha(GameObject* go) { return go->GetComponent<engine::CanvasGroup>()->alpha; }
float ImageAlpha(GameObject* go) { return go->GetComponent<engine::Image>()->color.a; }
float AnchoredY(GameObject* go) { return go->GetComponent<engine::RectTransform>()->anchoredPosition().y; }
// Reads the transform's local position, where AnchoredX reads the rect's anchored one. The looping
// move uses this reader because its move type is left at the default.
float LocalX(GameObject* go) { return go->transform()->localPosition.x; }
float AnchoredX(GameObject* go) { return go->GetComponent<engine::RectTransform>()->anchoredPosition().x; }
float ScaleX(GameObject* go) { return go->transform()->localScale.x; }
// Folds angles above 180 to negative ones. A rotation that stops a hair short of a full turn, at
// 359.9995, reads as -0.0005 and still matches an expected 0 within 1e-3.
float TurnZ(GameObject* go) {
  float z = go->transform()->localEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

// Adds the component with a linear curve, so that values part way through follow directly from the
// elapsed time, and returns it so the caller can finish its settings before the play.
template <class T>
T* Linear(GameObject* go) {
  T* a = go->AddComponent<T>();
  a->settings.animationCurve = tween::Ease::Linear;
  return a;
}

// The canvas group goes on first because it is the target of the fade. A fade without one only
// logs an error and reports at once, as a later test checks.
template <class T>
void Fade(GameObject* go) {
  go->AddComponent<engine::CanvasGroup>();
  Linear<T>(go);
}
template <class T>
void ImageFade(GameObject* go) {
  go->AddComponent<engine::Image>();
  Linear<T>(go);
}
// Rests the element at y 50, not 0, so that rest, offset and start cannot be confused. FromValue
// with -200 starts at 50 - 200 = -150 and ends at 50; ToValue with 200 starts at 50 and heads for
// 250.
template <class T>
void AnchoredMove(GameObject* go, Vector3 offset, AnimateType type) {
  go->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 50});
  T* move = Linear<T>(go);
  move->settings.moveType = MovePreset::MoveType::Anchored;
  move->settings.moveTargetType = type;
  move->settings.offset = offset;
  // Left on, completion itself would put the element back at rest. With it off, the values read
  // afterwards come from the tween and from the deactivation alone.
  move->settings.isResetValuesOnCompleted = false;
}
// Turns 40 degrees about z in local space: FromValue starts at 40 and ends at 0, while ToValue
// starts at 0 and heads for 40.
template <class T>
void Turn(GameObject* go, AnimateType type) {
  T* rotate = Linear<T>(go);
  rotate->settings.rotateSpace = RotatePreset::RotateSpace::Local;
  rotate->settings.animateType = type;
  // Stays well below 180, so TurnZ returns it unchanged.
  rotate->settings.offset = {0, 0, 40};
  rotate->settings.isResetValuesOnCompleted = false;
}
// Takes plain numbers and applies them to all three axes, so reading x alone stands for the whole
// scale.
template <class T>
void Scale(GameObject* go, float from, float to) {
  T* scale = Linear<T>(go);
  scale->settings.startScale = Vector3::one * from;
  scale->settings.targetScale = Vector3::one * to;
}
// Keeps the preset's own curve and strength. A punch leaves from its resting scale and comes back
// to it, so the expected values are 1 whatever the swing between them.
template <class T>
void ScalePunch(GameObject* go) {
  go->AddComponent<T>()->settings.EnablePunchScale();
}
template <class T>
void PositionShake(GameObject* go) {
  T* shake = go->AddComponent<T>();
  shake->settings.EnableShakePosition();
  // Shakes along x only, the axis that AnchoredX reads, so a shake that failed to return to rest
  // would show up in the reading.
  shake->settings.shakePositionSettings.strength = {4, 0, 0};
}

// The last three numbers of a row are the values at the play, at the end and after a deactivation
// half way. The show move's -150, 50, -150 means it starts 200 below rest, arrives at 50, and is
// rewound when cut short. Fades jump to their end instead, hence 0, 1, 1.
std::vector<Kind> Kinds() {
  using A = AnimateType;
  // Hide moves, rotations and scales list their start as the end value, since the reading comes
  // after the deactivation: the hide scale heads for 0 yet reads 1.
  return {
      {"show canvas group fade", Family::Show, Fade<OnEnableCanvasGroupFadeAnimation>, Alpha, 0, 1, 1},
      {"show graphic fade", Family::Show, ImageFade<OnEnableFadeAnimation>, ImageAlpha, 0, 1, 1},
      {"show move", Family::Show, [](GameObject* g) { AnchoredMove<OnEnableMoveAnimation>(g, {0, -200, 0}, A::FromValue); },
       AnchoredY, -150, 50, -150},
      {"show rotate", Family::Show, [](GameObject* g) { Turn<OnEnableRotateAnimation>(g, A::FromValue); }, TurnZ, 40, 0,
       40},
      {"show scale", Family::Show, [](GameObject* g) { Scale<OnEnableScaleAnimation>(g, 0, 1); }, ScaleX, 0, 1, 0},
      {"show punch", Family::Show, ScalePunch<OnEnablePunchAnimation>, ScaleX, 1, 1, 1},
      {"show shake", Family::Show, PositionShake<OnEnableShakeAnimation>, AnchoredX, 0, 0, 0},
      {"hide canvas group fade", Family::Hide, Fade<OnDisableCanvasGroupFadeAnimation>, Alpha, 1, 0, 0},
      {"hide graphic fade", Family::Hide, ImageFade<OnDisableFadeAnimation>, ImageAlpha, 1, 0, 0},
      {"hide move", Family::Hide, [](GameObject* g) { AnchoredMove<OnDisableMoveAnimation>(g, {0, 200, 0}, A::ToValue); },
       AnchoredY, 50, 50, 50},
      {"hide rotate", Family::Hide, [](GameObject* g) { Turn<OnDisableRotateAnimation>(g, A::ToValue); }, TurnZ, 0, 0, 0},
      {"hide scale", Family::Hide, [](GameObject* g) { Scale<OnDisableScaleAnimation>(g, 1, 0); }, ScaleX, 1, 1, 1},
      {"hide punch", Family::Hide, ScalePunch<OnDisablePunchAnimation>, ScaleX, 1, 1, 1},
      {"hide shake", Family::Hide, PositionShake<OnDisableShakeAnimation>, AnchoredX, 0, 0, 0},
  };
}

// Every one-shot component reports its end after its 0.3 s, once, to its helper's run. The
// deactivation that ends a hide rewinds the hide's moves, rotations and scales to their start
// (the element rests there, ready for its next show); its fades, punches and shakes stay at
// their end.
TEST_F(Components, EachFamilyReportsItsEndWhenItsTweenEnds) {
  // Each kind gets a fresh element, so no saved resting value or running tween carries over from
  // one row to the next.
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    // Recorded frames are compared with FrameAt(0.3), which only holds if the count starts at 0
    // for every row.
    frame = 0;
    GameObject* go = Element(k.name);
    if (k.family == Family::Show) go->AddComponent<SimpleAnimationOnEnableHelper>();
    else go->AddComponent<SimpleAnimationOnDisableHelper>();
    k.add(go);
    Calls done = MakeCalls();
    if (k.family == Family::Show) {
      SimpleAnimationExtensions::SetActiveWithAnimation(go, done.fn());
    } else {
      // The element has to be active before a hide, otherwise there would be nothing to switch
      // off.
      go->SetActive(true);
      SimpleAnimationExtensions::SetInactiveWithAnimation(go, done.fn());
    }
    EXPECT_NEAR(k.read(go), k.atPlay, 1e-3f);
    RunTo(0.15);
    EXPECT_EQ(done.count(), 0);
    // Runs far past 0.3 s so that a late second report would be recorded too. Comparing the whole
    // list then checks both the frame and that there was exactly one.
    RunTo(1.0);
    EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.3)});
    EXPECT_NEAR(k.read(go), k.atEnd, 1e-3f);
    EXPECT_EQ(go->activeSelf(), k.family == Family::Show);
  }
}

// Cuts every kind off at 0.15 s of its 0.3 s, once by stopping its helper and once by deactivating
// its element. Neither way may call back.
TEST_F(Components, StoppingFreezesAndDeactivationPutsEachIntoItsRestingState) {
  for (bool stop : {true, false}) {
    for (const Kind& k : Kinds()) {
      SCOPED_TRACE(std::string(k.name) + (stop ? ": stopped" : ": deactivated"));
      frame = 0;
      GameObject* go = Element(k.name);
      // The two helper types are held through a common base, and the cast to IAnimatable below
      // reaches the play and stop calls they share.
      engine::Behaviour* helper = nullptr;
      if (k.family == Family::Show) helper = go->AddComponent<SimpleAnimationOnEnableHelper>();
      else helper = go->AddComponent<SimpleAnimationOnDisableHelper>();
      k.add(go);
      Calls done = MakeCalls();
      go->SetActive(true);
      // Plays the helper directly rather than through SimpleAnimationExtensions, so shows and
      // hides take the same path and nothing but the test changes the active state.
      dynamic_cast<IAnimatable*>(helper)->PlayAnimation(done.fn());
      RunTo(0.15);
      if (stop) {
        dynamic_cast<IAnimatable*>(helper)->StopAnimation();
        // Compared with itself later rather than with a number from the table, because the rows
        // list no value for the middle of a run.
        const float frozen = k.read(go);
        RunTo(1.0);
        EXPECT_FLOAT_EQ(k.read(go), frozen);
      } else {
        go->SetActive(false);
        // Checked right after the deactivation and again at 1 s: the first catches a resting state
        // that comes late, the second a tween that goes on writing afterwards.
        EXPECT_NEAR(k.read(go), k.afterDeactivation, 1e-3f);
        RunTo(1.0);
        EXPECT_NEAR(k.read(go), k.afterDeactivation, 1e-3f);
      }
      EXPECT_EQ(done.count(), 0);
    }
  }
}

// Loops have no end of their own to wait for, so only the value left by a deactivation in mid-loop
// is checked. The names say whether a loop gets there by completing or by rewinding.
TEST_F(Components, LoopsEndInTheirRestingStateWhenDeactivated) {
  struct Loop {
    const char* name;
    std::function<void(GameObject*)> add;
    std::function<float(GameObject*)> read;
    float afterDeactivation;
  };
  const Loop loops[] = {
      {"canvas group fade: completes, ending on the fade back",
       [](GameObject* g) {
         Fade<LoopCanvasGroupFadeAnimation>(g);
         // A target of 0.5 lies away from the expected 0, so a loop that came to rest on its
         // target would fail.
         g->GetComponent<LoopCanvasGroupFadeAnimation>()->settings.targetAlpha = 0.5f;
       },
       Alpha, 0},
      {"graphic fade: completes",
       [](GameObject* g) {
         ImageFade<LoopFadeAnimation>(g);
         // A start of 0.2 shows that the final value is the configured start and not a plain 0.
         g->GetComponent<LoopFadeAnimation>()->settings.startAlpha = 0.2f;
       },
       ImageAlpha, 0.2f},
      {"move: rewinds to rest",
       [](GameObject* g) {
         auto* m = Linear<LoopMoveAnimation>(g);
         m->settings.moveTargetType = AnimateType::ToValue;
         m->settings.offset = {30, 0, 0};
       },
       [](GameObject* g) { return LocalX(g) - g->GetComponent<LoopMoveAnimation>()->DefaultPosition().x; }, 0},
      {"rotate: rewinds to rest", [](GameObject* g) { Turn<LoopRotateAnimation>(g, AnimateType::ToValue); }, TurnZ, 0},
      {"scale: rewinds to its start scale", [](GameObject* g) { Scale<LoopScaleAnimation>(g, 0.5f, 1); }, ScaleX, 0.5f},
      {"punch: completes at rest", ScalePunch<LoopPunchAnimation>, ScaleX, 1},
      {"shake: completes at rest", PositionShake<LoopShakeAnimation>, AnchoredX, 0},
  };
  for (const Loop& k : loops) {
    SCOPED_TRACE(k.name);
    frame = 0;
    GameObject* go = Element(k.name);
    auto* helper = go->AddComponent<SimpleAnimationLoopHelper>();
    k.add(go);
    go->SetActive(true);
    // A null callback is accepted, and the loop plays without reporting to anyone.
    helper->PlayAnimation(nullptr);
    RunTo(0.45);
    go->SetActive(false);
    EXPECT_NEAR(k.read(go), k.afterDeactivation, 1e-3f);
    RunTo(1.0);
    EXPECT_NEAR(k.read(go), k.afterDeactivation, 1e-3f);
  }
}

// FromValue, offset (0, -200), Anchored, element at (0, 50).
TEST_F(Components, AShowMoveRewindsToItsStartWhenTheShownElementIsDeactivated) {
  // Tries the setting both ways on a new element each time, since the resting position is saved
  // once per component.
  for (bool resetOnDisabled : {true, false}) {
    SCOPED_TRACE(resetOnDisabled ? "rewinds" : "stays");
    frame = 0;
    GameObject* go = Element("Panel");
    go->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 50});
    go->AddComponent<SimpleAnimationOnEnableHelper>();
    auto* move = Linear<OnEnableMoveAnimation>(go);
    move->Settings().moveType = MovePreset::MoveType::Anchored;
    move->Settings().offset = {0, -200, 0};
    move->Settings().isResetTweensOnDisabled = resetOnDisabled;
    SimpleAnimationExtensions::SetActiveWithAnimation(go);
    EXPECT_EQ(AnchoredY(go), -150);
    RunTo(0.3);
    EXPECT_EQ(AnchoredY(go), 50);
    // By now the tween ended 0.7 s ago, so the rewind below has to work on a finished move and not
    // just on a running one.
    RunTo(1.0);
    go->SetActive(false);
    EXPECT_EQ(AnchoredY(go), resetOnDisabled ? -150 : 50);
    SimpleAnimationExtensions::SetActiveWithAnimation(go);  // ready for the next show either way
    // The offset is applied to the saved rest, 50 - 200 = -150, and not to the current position.
    // Starting from the rewound -150 would give -350.
    EXPECT_EQ(AnchoredY(go), -150);
  }
}

// Canvas fade 0 -> 1 over 0.3 s, deactivated at 0.15 s.
TEST_F(Components, AShowFadeDeactivatedHalfWayJumpsToItsEndAndGivesBackInput) {
  GameObject* go = Element("Popup");
  auto* group = go->AddComponent<engine::CanvasGroup>();
  go->AddComponent<SimpleAnimationOnEnableHelper>();
  Linear<OnEnableCanvasGroupFadeAnimation>(go);
  Calls done = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(go, done.fn());
  EXPECT_EQ(group->alpha, 0);
  // Input is checked one frame into the fade, whereas the alpha has to be 0 before any frame has
  // run.
  Frames(1);
  EXPECT_FALSE(group->interactable);  // taken while it fades
  EXPECT_FALSE(group->blocksRaycasts);
  RunTo(0.15);
  go->SetActive(false);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts);
  RunTo(1.0);
  // Jumping to the end is not a completion, so the callback stays silent even though the alpha
  // reached 1.
  EXPECT_EQ(done.count(), 0);
  go->SetActive(true);  // switched on without animation: usable
  EXPECT_TRUE(group->interactable);
}

// The resting value is saved at the first play and kept, whatever moves the element later.
TEST_F(Components, RestingValuesAreSavedAtTheFirstPlay) {
  // The first half uses a hide in anchored space, the second a show in world space. The reset on
  // completion keeps its default here, unlike in AnchoredMove.
  GameObject* go = Element("Toast");
  auto* rect = go->GetComponent<engine::RectTransform>();
  rect->SetAnchoredPosition({0, 100});
  go->AddComponent<SimpleAnimationOnDisableHelper>();
  auto* hide = Linear<OnDisableMoveAnimation>(go);
  hide->settings.moveType = MovePreset::MoveType::Anchored;
  hide->settings.moveTargetType = AnimateType::ToValue;
  hide->settings.offset = {0, 300, 0};
  go->SetActive(true);
  SimpleAnimationExtensions::SetInactiveWithAnimation(go);
  RunTo(0.5);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 100));  // put back at rest on completion
  rect->SetAnchoredPosition({40, 0});                      // a layout moves it
  go->SetActive(true);
  // Restarts the count so that RunTo(0.5) again covers the whole second hide.
  frame = 0;
  SimpleAnimationExtensions::SetInactiveWithAnimation(go);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 100));  // starts from the first play's rest
  RunTo(0.5);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 100));

  // A World move saves the world position and moves relative to it.
  GameObject* parent = GameObject::Create("Parent");
  // The parent's offset separates the two spaces: local x 10 is world x 510, so the saved rest is
  // (510, 500) and the show starts at 500 - 80 = 420.
  parent->transform()->SetPosition({500, 500, 0});
  GameObject* child = GameObject::Create("Child", parent->transform());
  // Switched off first so that the show below really activates it.
  child->SetActive(false);
  child->transform()->localPosition = {10, 0, 0};
  child->AddComponent<SimpleAnimationOnEnableHelper>();
  auto* show = Linear<OnEnableMoveAnimation>(child);
  show->settings.moveType = MovePreset::MoveType::World;
  show->settings.offset = {0, -80, 0};
  SimpleAnimationExtensions::SetActiveWithAnimation(child);
  EXPECT_EQ(show->DefaultPosition(), Vector3(510, 500, 0));
  EXPECT_EQ(child->transform()->position(), Vector3(510, 420, 0));
  frame = 0;
  RunTo(0.5);
  EXPECT_EQ(child->transform()->position(), Vector3(510, 500, 0));
}

TEST_F(Components, ASpriteSwapShowsItsTargetAfterItsRealTimeDelay) {
  // With scaled time standing still, only a delay that runs on real time can ever elapse.
  engine::Time::setTimeScale(0);
  GameObject* go = Element("Chest");
  auto* image = go->AddComponent<engine::Image>();
  auto* helper = go->AddComponent<SimpleAnimationOnEnableHelper>();
  auto* swap = go->AddComponent<OnEnableChangeSpriteAnimation>();
  swap->startSprite = engine::Sprite("chest/closed");
  swap->targetSprite = engine::Sprite("chest/open");
  swap->delay = 0.5f;
  Calls done = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(go, done.fn());
  EXPECT_EQ(swap->image.Get(), image);  // taken from its own object
  EXPECT_EQ(image->sprite.name, "chest/closed");
  // Stops just short of the 0.5 s delay, to show that the start sprite holds until then.
  RunTo(0.45);
  EXPECT_EQ(image->sprite.name, "chest/closed");
  RunTo(1.0);
  EXPECT_EQ(image->sprite.name, "chest/open");
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.5)});

  frame = 0;
  // Shows an element that is already active: the run starts again and puts the closed sprite back
  // over the open one.
  SimpleAnimationExtensions::SetActiveWithAnimation(go, done.fn());
  RunTo(0.2);
  helper->StopAnimation();
  RunTo(1.0);
  // 1 s is well past the delay, so the stop at 0.2 s has kept the swap from happening.
  EXPECT_EQ(image->sprite.name, "chest/closed");
  helper->OnDisabled();  // deactivation kills the wait: neither sprite nor report follows
  swap->SetSprite(engine::Sprite("chest/empty"));
  EXPECT_EQ(image->sprite.name, "chest/empty");
  // Both runs share this callback, and the single call is the first run's.
  EXPECT_EQ(done.count(), 1);
}

// A missing target is content's fault: it is reported, and the show does not hang on it.
TEST_F(Components, AComponentWithoutItsTargetReportsAtOnce) {
  GameObject* go = Element("NoGroup");
  go->AddComponent<SimpleAnimationOnEnableHelper>();
  go->AddComponent<OnEnableCanvasGroupFadeAnimation>();
  Calls done = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(go, done.fn());
  // Frame 0 means the report came from inside the show call, before any frame had run.
  EXPECT_EQ(done.frames, std::vector<int>{0});
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "NoGroup"));
}

// Copies never share a preset (a loop's stored count) or another instance's runtime state.
TEST_F(Components, CopiesKeepTheirOwnPresetsAndStartFresh) {
  // The template is owned by this pointer and has to outlive the copies made from it below.
  std::unique_ptr<GameObject> prefab = GameObject::CreateTemplate("Badge");
  prefab->AddComponent<engine::RectTransform>();
  prefab->AddComponent<SimpleAnimationLoopHelper>();
  prefab->AddComponent<SimpleAnimationOnEnableHelper>();
  auto* templateLoop = prefab->AddComponent<LoopScaleAnimation>();
  templateLoop->settings.targetScale = Vector3::one;
  auto* templateMove = prefab->AddComponent<OnEnableMoveAnimation>();
  templateMove->settings.offset = {0, 10, 0};

  GameObject* a = engine::Instantiate(prefab.get());
  GameObject* b = engine::Instantiate(prefab.get());
  a->GetComponent<SimpleAnimationLoopHelper>()->PlayAnimation(nullptr);
  SimpleAnimationExtensions::SetActiveWithAnimation(a);
  // Playing rewrites an endless count of -1 to the largest int in the component's own settings. A
  // shared preset would therefore show the change in b and in the template as well.
  EXPECT_EQ(a->GetComponent<LoopScaleAnimation>()->settings.loopCount, std::numeric_limits<int>::max());
  EXPECT_EQ(b->GetComponent<LoopScaleAnimation>()->settings.loopCount, -1);
  EXPECT_EQ(templateLoop->settings.loopCount, -1);
  EXPECT_TRUE(a->GetComponent<OnEnableMoveAnimation>()->IsDefaultValuesSaved());

  // Copies an instance that has already played: the authored offset has to come along, but the
  // saved resting values must not, or c would rest where a did.
  GameObject* c = engine::Instantiate(a);
  auto* copiedMove = c->GetComponent<OnEnableMoveAnimation>();
  EXPECT_FALSE(copiedMove->IsDefaultValuesSaved());
  EXPECT_EQ(copiedMove->settings.offset, Vector3(0, 10, 0));
  // Pointing at a's helper instead would make c's animation report to the wrong run.
  EXPECT_EQ(copiedMove->Helper(), c->GetComponent<SimpleAnimationOnEnableHelper>());
  // One entry means that c's helper lists its own move once and has not also inherited a's
  // registration.
  EXPECT_EQ(c->GetComponent<SimpleAnimationOnEnableHelper>()->MyAnimations().size(), 1u);
}

// Compares whole strings, so a lost slash or trailing underscore fails here.
TEST_F(Components, MenuLabels) {
  EXPECT_EQ(SAPath::OnEnable_, "SimpleAnimation/OnEnable/OnEnable_");
  EXPECT_EQ(SAPath::Loop_, "SimpleAnimation/Loop/Loop_");
  EXPECT_EQ(SAPath::OnDisableFolder, "SimpleAnimation/OnDisable/");
  EXPECT_EQ(SAPath::CurveSettings, "CurveSettings");
}

}  // namespace
