// The presets: value helpers and their defaults, and the exact timelines, start-value rules and
// update modes of the tweens each preset builds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "tests/ui_anim/AnimFixture.h"
#include "platform/engine/Json.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/TweenManager.h"
#include "ui_anim/presets/LoopFadePreset.h"
#include "ui_anim/presets/LoopMovePreset.h"
#include "ui_anim/presets/LoopPunchPreset.h"
#include "ui_anim/presets/LoopRotatePreset.h"
#include "ui_anim/presets/LoopScalePreset.h"
#include "ui_anim/presets/LoopShakePreset.h"
#include "ui_anim/presets/Toggle.h"

namespace {

using namespace animtest;
using namespace Features::SimpleAnimation;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

using Presets = AnimTest;

/// Which channels of a transform are away from rest (by more than a visible amount).
struct Motion {
  // Moved fills these by position, so the order of the fields must match the order of its three
  // tests.
  bool scale, rotation, position;
  bool none() const { return !scale && !rotation && !position; }
};
// Rest here means unit scale, identity rotation and zero local position. An object placed
// elsewhere before the animation counts as moved from the start, so use this only on objects left
// at those values.
Motion Moved(const engine::Transform& t) {
  return {(t.localScale - Vector3::one).magnitude() > 1e-3f,
          engine::Quaternion::Angle(t.localRotation, engine::Quaternion::identity) > 1e-2f,
          t.localPosition.magnitude() > 1e-3f};
}

// The RectTransform lets one object serve both forms of CreateTween: through transform() for the
// Transform form and through GetComponent for the RectTransform form.
GameObject* Live(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<engine::RectTransform>();
  return go;
}

TEST_F(Presets, ValueHelpersReadAsTheirSettingsSay) {
  // The type assigned picks the mode: a plain float sets toggle and is read back as it is, while a
  // Vector2 clears toggle and is read as the two ends of a range.
  ChangableFloat fixed = 0.25f;
  EXPECT_TRUE(fixed.toggle);
  EXPECT_FLOAT_EQ(fixed, 0.25f);
  ChangableFloat range = Vector2(0.2f, 0.4f);
  EXPECT_FALSE(range.toggle);
  // A fixed seed makes the draws below the same on every run, so the count of distinct durations
  // can't vary between runs.
  engine::Random::InitState(7);
  std::set<float> seen;
  for (int i = 0; i < 50; ++i) {
    ScalePreset scale;
    // Assigning the range copies its two ends and not a drawn number. If the draw happened here or
    // earlier, later builds of the same preset could not get a new duration.
    scale.animationTime = range;
    const float d = scale.CreateTween(Live("s")->transform(), nullptr).Duration();  // one draw per build
    EXPECT_GE(d, 0.2f);
    EXPECT_LE(d, 0.4f);
    seen.insert(d);
  }
  // A value drawn once and reused would leave a single entry in the set. Asking for more than 40
  // out of 50 leaves room for a few equal draws.
  EXPECT_GT(seen.size(), 40u);

  ChangableCurve named = tween::Ease::OutQuad;
  // OutQuad is 1 - (1 - t)^2, so at the half it gives 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(named.ToEaseFunction()(0.5f), 0.75f);
  ChangableCurve curve;
  curve.toggle = false;  // the default curve: an ease-in-out from (0, 0) to (1, 1)
  // An ease-in-out between two flat keys follows 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 =
  // 0.15625, and 0.75 mirrors it at 1 - 0.15625 = 0.84375.
  EXPECT_NEAR(curve.ToEaseFunction()(0.25f), 0.15625f, 1e-5f);
  EXPECT_NEAR(curve.ToEaseFunction()(0.75f), 0.84375f, 1e-5f);
  // The tween's progress runs from 0 to 1 but this curve's keys run from 0 to 2. Progress 0.5 has
  // to be read at key time 1, which gives 0.5; read unscaled it would give 0.25.
  ChangableCurve twoSeconds = engine::AnimationCurve::Linear(0, 0, 2, 1);  // scaled to its last key
  EXPECT_NEAR(twoSeconds.ToEaseFunction()(0.5f), 0.5f, 1e-5f);

  Toggle toggle;
  EXPECT_FALSE(toggle.IsEnable());
  EXPECT_EQ(toggle.GetColor(), engine::Color(1, 0.4198113f, 0.4198113f, 1));
  toggle.SetIsEnable(true);
  EXPECT_EQ(toggle.toggle, Toggle::OnOffType::On);
  EXPECT_EQ(toggle.GetColor(), engine::Color(0.4198113f, 1, 0.4198113f, 1));
  // With both ends equal there is only one possible result, so this line doesn't depend on the
  // random state.
  EXPECT_FLOAT_EQ(SimpleAnimationExtensions::GetRandom(Vector2(3, 3)), 3.0f);
  EXPECT_EQ(SimpleAnimationExtensions::WithAlpha(engine::Color(1, 0.5f, 0, 1), 0.25f), engine::Color(1, 0.5f, 0, 0.25f));
}

// Every default a new record gets, the enumeration codes whose zero is not the default included.
TEST_F(Presets, NewRecordsHoldTheirDefaults) {
  const FadePreset fade;
  EXPECT_EQ(fade.startAlpha, 0);
  EXPECT_EQ(fade.targetAlpha, 0);
  EXPECT_TRUE(fade.isChangeInteractable);
  EXPECT_FALSE(fade.isIndependentUpdate);
  EXPECT_FLOAT_EQ(fade.delayTime, 0);
  EXPECT_FLOAT_EQ(fade.animationTime, 0.3f);
  EXPECT_TRUE(fade.animationCurve.toggle);
  EXPECT_EQ(fade.animationCurve.easyValue, tween::Ease::InOutSine);

  const MovePreset move;
  EXPECT_EQ(move.offset, Vector3::zero);
  EXPECT_EQ(move.setStartValues, SetStartValuesType::OnAnimationStart);
  EXPECT_EQ(move.moveType, MovePreset::MoveType::Local);
  EXPECT_EQ(move.moveTargetType, AnimateType::FromValue);
  // These flags decide what later tests see at the end of a tween: a test that wants to read the
  // end value itself has to switch isResetValuesOnCompleted off first.
  EXPECT_TRUE(move.isResetValuesOnStart && move.isResetValuesOnCompleted && move.isResetTweensOnDisabled);
  EXPECT_FALSE(move.isIndependentUpdate);
  EXPECT_FLOAT_EQ(move.animationTime, 0.3f);

  const RotatePreset rotate;
  EXPECT_EQ(rotate.rotateSpace, RotatePreset::RotateSpace::World);
  EXPECT_EQ(rotate.rotateMode, tween::RotateMode::FastBeyond360);
  EXPECT_EQ(rotate.animateType, AnimateType::FromValue);
  EXPECT_FALSE(rotate.IsRelativeMode());
  EXPECT_FALSE(rotate.IsSpeedBasedMode());
  EXPECT_TRUE(rotate.isResetValuesOnStart && rotate.isResetValuesOnCompleted);
  EXPECT_FLOAT_EQ(rotate.animationTime, 0.3f);

  const ScalePreset scale;
  EXPECT_EQ(scale.startScale, Vector3::zero);
  EXPECT_EQ(scale.targetScale, Vector3::zero);
  EXPECT_FLOAT_EQ(scale.animationTime, 0.3f);
  EXPECT_EQ(scale.animationCurve.easyValue, tween::Ease::InOutSine);

  const PunchPreset punch;
  // With every channel off a new punch has nothing to animate, so a test must enable the channels
  // it wants. The settings below hold usable values even while their channel is off.
  EXPECT_FALSE(punch.isPunchScaleEnabled || punch.isPunchRotationEnabled || punch.isPunchPositionEnabled);
  EXPECT_EQ(punch.punchScaleSettings.strength, Vector3::one);
  EXPECT_EQ(punch.punchScaleSettings.vibrato, 10);
  EXPECT_FLOAT_EQ(punch.punchScaleSettings.elasticity, 1);
  EXPECT_FLOAT_EQ(punch.punchScaleSettings.duration, 0.3f);
  const ShakePreset shake;
  EXPECT_FALSE(shake.isShakeScaleEnabled || shake.isShakeRotationEnabled || shake.isShakePositionEnabled);
  EXPECT_EQ(shake.shakePositionSettings.strength, Vector3::one);
  EXPECT_FLOAT_EQ(shake.shakePositionSettings.duration, 0.3f);

  const LoopFadePreset loopFade;
  const LoopShakePreset loopShake;
  // The stored -1 means endless only until the first build, which replaces it in the record with
  // the largest int.
  EXPECT_EQ(loopFade.loopCount, -1);
  EXPECT_EQ(loopShake.loopType, tween::LoopType::Restart);
  EXPECT_EQ(ChangableFloat().toggle, true);
}

TEST_F(Presets, ContentAuthorsPresetsWithShortFormsAndTheWrittenFormReadsBack) {
  MovePreset move;
  // The type of each JSON value selects the form: a single number becomes a fixed value, an array
  // of two becomes a range, and a number for the curve is taken as an ease code, here 1 for
  // Linear.
  ASSERT_TRUE(engine::Json::Overlay(R"({"offset": {"x": 0, "y": -300, "z": 0}, "moveType": 2,
      "delayTime": 0.5, "animationTime": [0.2, 0.4], "animationCurve": 1})", move));
  EXPECT_EQ(move.moveType, MovePreset::MoveType::Anchored);
  EXPECT_TRUE(move.delayTime.toggle);
  EXPECT_FLOAT_EQ(move.delayTime.singleValue, 0.5f);
  EXPECT_FALSE(move.animationTime.toggle);
  EXPECT_EQ(move.animationTime.rangeValue, Vector2(0.2f, 0.4f));
  EXPECT_EQ(move.animationCurve.easyValue, tween::Ease::Linear);
  EXPECT_EQ(move.moveTargetType, AnimateType::FromValue);  // absent: the default stays

  MovePreset copy;
  // Comparing the written text of both records covers the fields this test never names, and shows
  // that what ToJson writes for a fixed value, a range and an ease is accepted again by Overlay.
  ASSERT_TRUE(engine::Json::Overlay(engine::Json::ToJson(move), copy));
  EXPECT_EQ(engine::Json::ToJson(copy), engine::Json::ToJson(move));

  // The capture is emptied first so that the count of two below belongs to this Overlay alone: one
  // error for the word in place of a number, one for the array with a single element.
  engine::Debug::ClearCapture();
  MovePreset bad;
  EXPECT_FALSE(engine::Json::Overlay(R"({"animationTime": "slow", "delayTime": [1]})", bad));
  EXPECT_FLOAT_EQ(bad.animationTime, 0.3f);  // wrong values change nothing
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 2u);
}

// FromValue, offset (0, -300), Anchored: from 300 below the rest to the rest, put at rest again
// on completion.
TEST_F(Presets, AnAnchoredFromMoveComesBackToRest) {
  GameObject* go = Live("Panel");
  auto* rect = go->GetComponent<engine::RectTransform>();
  rect->SetAnchoredPosition({10, 50});
  MovePreset move;
  move.offset = {0, -300, 0};
  move.moveType = MovePreset::MoveType::Anchored;
  move.animationCurve = tween::Ease::Linear;
  // The rest must be read before SetStartValues moves the rect. Read afterwards it would be (10,
  // -250), and the tween would bring the panel back to the wrong place.
  const Vector3 rest = move.GetDefaultPosition(rect);
  EXPECT_EQ(rest, Vector3(10, 50, 0));
  move.SetStartValues(rect, rest);
  // The start is rest plus offset: 50 + (-300) = -250, with x unchanged because the offset has no
  // x.
  EXPECT_EQ(rect->anchoredPosition(), Vector2(10, -250));
  Calls done = MakeCalls();
  tween::Tween t = move.CreateTween(rect, rest, done.fn());
  // 30 frames are more than the 18 the whole tween takes, so a tween that started by itself would
  // already be back at rest here.
  Frames(30);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(10, -250));  // paused until played
  t.Play();
  // Restarting the counter at play makes the frames recorded by the callback count from the moment
  // the tween began, not from the 30 idle frames before it.
  frame = 0;
  RunTo(0.15);
  // Half of the 0.3 s has passed, so the linear move has covered half of the 300 units: -250 + 150
  // = -100.
  EXPECT_NEAR(rect->anchoredPosition().y, -100, 0.5f);
  RunTo(0.5);
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.3)});
  EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 50));
}

// OnDelayEnd with a 1 s delay: the Transform form applies the start position as soon as its
// sequence begins, the RectTransform form (Anchored) only once the delay has passed.
TEST_F(Presets, DelayedStartValuesDependOnTheForm) {
  struct Case {
    const char* name;
    MovePreset::MoveType type;
    int startFrame;
  };
  const Case cases[] = {{"local", MovePreset::MoveType::Local, 1}, {"anchored", MovePreset::MoveType::Anchored, 60}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GameObject* go = Live(k.name);
    auto* rect = go->GetComponent<engine::RectTransform>();
    MovePreset move;
    move.offset = {0, 100, 0};
    move.moveType = k.type;
    move.setStartValues = SetStartValuesType::OnDelayEnd;
    move.delayTime = 1.0f;
    const Vector3 rest = move.GetDefaultPosition(rect);
    // Each form is measured on the property it drives, relative to the rest read in the same
    // space: the anchored position for one, the local position for the other.
    auto offsetFromRest = [&] {
      return k.type == MovePreset::MoveType::Anchored ? rect->anchoredPosition().y - rest.y
                                                      : go->transform()->localPosition.y - rest.y;
    };
    // The type of the first argument selects the overload, so passing rect instead of transform()
    // is what switches between the two forms under test.
    tween::Tween t = k.type == MovePreset::MoveType::Anchored ? move.CreateTween(rect, rest, nullptr)
                                                               : move.CreateTween(go->transform(), rest, nullptr);
    t.Play();
    int moved = 0;
    // The search stops at the first frame that shows the start position. If none does within 70
    // frames, moved stays 0, which matches neither case and fails the test; the limit lies past
    // frame 60 so that a start a little late still reports its real frame.
    for (int f = 1; f <= 70 && moved == 0; ++f) {
      Frames(1);
      if (std::fabs(offsetFromRest() - 100) < 1e-2f) moved = f;
    }
    EXPECT_EQ(moved, k.startFrame);
  }
}

TEST_F(Presets, UpdateModesAtTimeScaleZero) {
  // With the time scale at zero, scaled time stands still. Only a tween running on unscaled time
  // can advance, which separates the two presets below.
  engine::Time::setTimeScale(0);
  GameObject* go = Live("O");
  RotatePreset rotate;
  rotate.isIndependentUpdate = true;  // not honoured by the finished rotation
  rotate.animateType = AnimateType::ToValue;
  rotate.offset = {0, 0, 90};
  rotate.rotateSpace = RotatePreset::RotateSpace::Local;
  rotate.CreateTween(go->transform(), Vector3::zero, nullptr).Play();
  GameObject* other = Live("P");
  ScalePreset scale;
  scale.isIndependentUpdate = true;
  scale.targetScale = Vector3::one;
  Calls scaled = MakeCalls();
  scale.CreateTween(other->transform(), scaled.fn()).Play();
  RunTo(0.5);
  EXPECT_EQ(go->transform()->localEulerAngles(), Vector3::zero);
  // The scale tween still takes its normal 0.3 s in frames, so the independent update ignores the
  // time scale rather than finishing early.
  EXPECT_EQ(scaled.frames, std::vector<int>{FrameAt(0.3)});
  EXPECT_EQ(other->transform()->localScale, Vector3::one);
}

// Both ways of the rotation are relative to the resting rotation: nothing jumps at play, and a
// ToValue rotation ends at rest + offset.
TEST_F(Presets, RotationsTurnRelativeToTheirRest) {
  struct Case {
    const char* name;
    AnimateType type;
    bool relative;
    float atPlay;
    float atEnd;  // before the reset on completion
  };
  // The rest is 30 and the offset 20. FromValue plays from 30 + 20 = 50 down to 30; ToValue plays
  // from 30 up to 50, whether relative mode is on or off.
  const Case cases[] = {
      {"from rest + offset back to rest", AnimateType::FromValue, false, 50, 30},
      {"from rest to rest + offset", AnimateType::ToValue, false, 30, 50},
      {"relative mode: by offset from where it is", AnimateType::ToValue, true, 30, 50},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GameObject* go = Live(k.name);
    go->transform()->SetLocalEulerAngles({0, 0, 30});
    RotatePreset rotate;
    rotate.rotateSpace = RotatePreset::RotateSpace::Local;
    rotate.animateType = k.type;
    rotate.relativeMode = k.relative ? RotatePreset::RelativeMode::On : RotatePreset::RelativeMode::Off;
    rotate.offset = {0, 0, 20};
    // The reset on completion would put the object back at 30, and the two ToValue cases could
    // then no longer show that they reached 50.
    rotate.isResetValuesOnCompleted = false;
    rotate.animationCurve = tween::Ease::Linear;
    const Vector3 rest = rotate.GetDefaultRotation(go->transform());
    EXPECT_NEAR(rest.z, 30, 1e-3f);
    tween::Tween t = rotate.CreateTween(go->transform(), rest, nullptr);
    t.Play();
    EXPECT_NEAR(go->transform()->localEulerAngles().z, k.atPlay, 1e-3f);
    frame = 0;
    Frames(1);  // one frame on from where it was at play: no jump
    // The turn takes 18 frames, so with a linear ease one frame covers 1/18 of the way: 50 - 20/18
    // = 48.89 for the first case, 30 + 20/18 = 31.11 for the others.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, k.atPlay + (k.atEnd - k.atPlay) / 18, 1e-2f);
    RunTo(0.5);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, k.atEnd, 1e-3f);
  }
}

TEST_F(Presets, RotationDefaultsReadInZeroTo360) {
  GameObject* go = Live("O");
  go->transform()->SetEulerAngles({0, -90, -10});
  RotatePreset rotate;
  // The preset keeps its default World space, so the angles come back from the world rotation.
  // They are read as positive values: -90 becomes 270 and -10 becomes 350.
  const Vector3 rest = rotate.GetDefaultRotation(go->transform());
  EXPECT_NEAR(rest.y, 270, 1e-3f);
  EXPECT_NEAR(rest.z, 350, 1e-3f);
}

// All three channels, delays 0.1, 0.2 and 0.3, 0.3 s each, never played by hand.
TEST_F(Presets, PunchChannelsStartOneAfterAnother) {
  GameObject* go = Live("Button");
  engine::Transform* t = go->transform();
  PunchPreset punch;
  punch.EnablePunchScale();
  punch.EnablePunchRotation();
  punch.EnablePunchPosition();
  punch.punchScaleSettings.delay = 0.1f;
  punch.punchRotationSettings.delay = 0.2f;
  punch.punchPositionSettings.delay = 0.3f;
  punch.punchPositionSettings.strength = {10, 10, 0};
  punch.punchRotationSettings.strength = {0, 0, 30};
  Calls done = MakeCalls();
  // The returned tween is dropped on purpose: the channels below must start without a call to
  // Play, unlike the move, rotate and loop presets.
  punch.CreateTween(t, done.fn());
  int scaleStart = 0, rotationStart = 0, positionStart = 0;
  for (int f = 1; f <= 70; ++f) {
    Frames(1);
    // Zero stands for not started yet, so only the first frame of visible movement is kept and a
    // later swing through rest doesn't overwrite it.
    if (!scaleStart && Moved(*t).scale) scaleStart = f;
    if (!rotationStart && Moved(*t).rotation) rotationStart = f;
    if (!positionStart && Moved(*t).position) positionStart = f;
  }
  // The delays add up but the durations don't: scale starts at 0.1, rotation at 0.1 + 0.2 = 0.3
  // while scale still runs until 0.4, and position at 0.3 + 0.3 = 0.6. The extra frame is there
  // because a channel is still at rest on the frame its delay ends.
  EXPECT_EQ(scaleStart, FrameAt(0.1) + 1);
  EXPECT_EQ(rotationStart, FrameAt(0.3) + 1);
  EXPECT_EQ(positionStart, FrameAt(0.6) + 1);
  // The callback comes once, when the last channel ends: 0.6 + 0.3 = 0.9 s.
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.9)});
  EXPECT_EQ(t->localScale, Vector3::one);
  EXPECT_EQ(t->localRotation, engine::Quaternion::identity);
  EXPECT_EQ(t->localPosition, Vector3::zero);

  // The rotation override replaces the preset's own rotation settings.
  PunchPreset onlyRotation;
  onlyRotation.EnablePunchRotation();
  PunchPreset::PunchSettings longer;
  // The preset's own rotation settings keep the default 0.3 s, so a callback at 0.6 s can only
  // come from the settings passed in.
  longer.duration = 0.6f;
  frame = 0;
  Calls overridden = MakeCalls();
  onlyRotation.CreateTween(t, overridden.fn(), &longer);
  RunTo(1.0);
  EXPECT_EQ(overridden.frames, std::vector<int>{FrameAt(0.6)});

  frame = 0;
  Calls empty = MakeCalls();
  PunchPreset().CreateTween(t, empty.fn());  // every channel off: completes on its first update
  ShakePreset().CreateTween(t, empty.fn());
  Frames(1);
  // Both empty tweens report into the same recorder, so two entries of frame 1 mean one callback
  // from each.
  EXPECT_EQ(empty.frames, (std::vector<int>{1, 1}));
}

TEST_F(Presets, ShakesEndAtRest) {
  engine::Random::InitState(3);
  GameObject* go = Live("Unit");
  engine::Transform* t = go->transform();
  ShakePreset shake;
  shake.EnableShakePosition();
  shake.shakePositionSettings.strength = {5, 5, 0};
  Calls done = MakeCalls();
  shake.CreateTween(t, done.fn());
  float furthest = 0;
  for (int f = 0; f < 30; ++f) {
    Frames(1);
    furthest = std::max(furthest, std::fabs(t->localPosition.x));
    // The strength limits how far the shake strays on an axis, here 5 units on x, with a small
    // margin for rounding.
    EXPECT_LE(std::fabs(t->localPosition.x), 5.0f + 1e-3f);
  }
  // A shake that never moved would pass the limit above and the rest check below, so some visible
  // movement is required as well.
  EXPECT_GT(furthest, 0.5f);
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(0.3)});
  EXPECT_EQ(t->localPosition, Vector3::zero);
}

TEST_F(Presets, BuildingALoopStoresTheEndlessCountAndRestoresTheDelay) {
  GameObject* go = Live("Icon");
  LoopScalePreset scale;
  scale.startScale = {0.5f, 0.5f, 0.5f};
  scale.targetScale = Vector3::one;
  scale.delayTime = 0.25f;
  tween::Tween loop = scale.CreateTween(go->transform(), nullptr);
  EXPECT_EQ(scale.loopCount, std::numeric_limits<int>::max());
  // The build may change the delay while it works but has to put it back, or a second build from
  // the same record would wait a different time.
  EXPECT_FLOAT_EQ(scale.delayTime, 0.25f);
  EXPECT_EQ(go->transform()->localScale, Vector3(0.5f, 0.5f, 0.5f));  // the start scale, at build
  Frames(60);
  EXPECT_EQ(go->transform()->localScale, Vector3(0.5f, 0.5f, 0.5f));  // paused until played
  EXPECT_FALSE(loop.IsPlaying());
}

// Alpha 0, start 0, target 1, 0.3 s linear, start delay 0.5, 1 s between passes.
TEST_F(Presets, ALoopFadeWaitsFadesInFadesBackAndWaits) {
  GameObject* go = Live("Glow");
  auto* image = go->AddComponent<engine::Image>();
  image->color.a = 0;
  LoopFadePreset fade;
  fade.startAlpha = 0;
  fade.targetAlpha = 1;
  fade.animationCurve = tween::Ease::Linear;
  fade.delayTime = 0.5f;
  fade.delayBetweenLoop = 1.0f;
  Calls back = MakeCalls();
  fade.CreateTween(image, back.fn()).Play();
  struct Sample {
    double at;
    float alpha;
    int callbacks;
  };
  // One pass fades in from 0.5 to 0.8 and back until 1.1, where the callback comes, before the 1 s
  // wait. The next runs from 2.1 to 2.4 and back until 2.7; the 0.5 s start delay isn't repeated.
  // Keep the samples in rising order, since RunTo only moves forward.
  const Sample samples[] = {{0.5, 0, 0}, {0.65, 0.5f, 0}, {0.8, 1, 0}, {1.1, 0, 1}, {2.1, 0, 1},
                            {2.4, 1, 1}, {2.7, 0, 2}};
  for (const Sample& s : samples) {
    RunTo(s.at);
    EXPECT_NEAR(image->color.a, s.alpha, 2e-3f) << "at " << s.at;
    EXPECT_EQ(back.count(), s.callbacks) << "at " << s.at;
  }
  EXPECT_EQ(back.frames, (std::vector<int>{FrameAt(1.1), FrameAt(2.7)}));
}

// Channel delays 0.1, 0.4 and 0.2: the loop waits the largest once, then its channels start
// together in each pass.
TEST_F(Presets, ALoopPunchWaitsItsLargestChannelDelay) {
  GameObject* go = Live("Coin");
  engine::Transform* t = go->transform();
  LoopPunchPreset punch;
  punch.EnablePunchScale();
  punch.EnablePunchRotation();
  punch.EnablePunchPosition();
  punch.punchScaleSettings.delay = 0.1f;
  punch.punchRotationSettings.delay = 0.4f;
  punch.punchPositionSettings.delay = 0.2f;
  punch.punchRotationSettings.strength = {0, 0, 30};
  punch.delayBetweenLoop = 0.2f;
  punch.CreateTween(t, nullptr).Play();
  EXPECT_FLOAT_EQ(punch.punchRotationSettings.delay, 0.4f);  // restored after the build
  auto atRest = [&] { return Moved(*t).none(); };
  // At 0.38 s the delays of scale (0.1) and position (0.2) are long over, so a channel that still
  // followed its own delay would be caught moving here.
  RunTo(0.38);
  EXPECT_TRUE(atRest());
  RunTo(0.42);  // all three under way together
  EXPECT_TRUE(Moved(*t).scale && Moved(*t).rotation && Moved(*t).position);
  RunTo(0.72);  // first pass over at 0.7: waiting
  EXPECT_TRUE(atRest());
  RunTo(0.88);
  EXPECT_TRUE(atRest());
  // The first pass ends at 0.4 + 0.3 = 0.7 and the pause adds 0.2. If the largest delay were
  // waited again in each pass, everything would still be at rest here.
  RunTo(0.93);  // second pass from 0.9
  EXPECT_FALSE(atRest());
}

// The Transform-form loop move calls back after every pass and once more at the very end; the
// RectTransform form only at the end. Two passes of 0.2 s with 0.1 s between.
TEST_F(Presets, LoopMoveCallbacksDependOnTheForm) {
  for (bool anchored : {false, true}) {
    SCOPED_TRACE(anchored ? "anchored" : "local");
    frame = 0;
    GameObject* go = Live("Arrow");
    auto* rect = go->GetComponent<engine::RectTransform>();
    LoopMovePreset move;
    move.moveType = anchored ? MovePreset::MoveType::Anchored : MovePreset::MoveType::Local;
    move.offset = {0, 20, 0};
    move.loopCount = 2;
    move.animationTime = 0.2f;
    move.delayBetweenLoop = 0.1f;
    Calls calls = MakeCalls();
    const Vector3 rest = move.GetDefaultPosition(rect);
    tween::Tween t = anchored ? move.CreateTween(rect, rest, calls.fn()) : move.CreateTween(go->transform(), rest, calls.fn());
    t.Play();
    RunTo(1.0);
    // A pass is the 0.2 s move plus the 0.1 s wait, so passes end at 0.3 and 0.6. The callback
    // comes after the wait, whereas the loop fade calls back before it. The Transform form reports
    // frame 0.6 twice: once for its second pass and once for the end of the loop.
    if (anchored) EXPECT_EQ(calls.frames, std::vector<int>{FrameAt(0.6)});
    else EXPECT_EQ(calls.frames, (std::vector<int>{FrameAt(0.3), FrameAt(0.6), FrameAt(0.6)}));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
  }
}

TEST_F(Presets, ALoopRotateTurnsEveryPassAndReportsOnceAtTheEnd) {
  GameObject* go = Live("Saw");
  LoopRotatePreset rotate;
  rotate.rotateSpace = RotatePreset::RotateSpace::Local;
  rotate.animateType = AnimateType::ToValue;
  rotate.offset = {0, 0, 90};
  rotate.loopCount = 3;
  rotate.animationTime = 0.25f;
  rotate.animationCurve = tween::Ease::Linear;
  rotate.delayTime = 0.5f;
  Calls done = MakeCalls();
  rotate.CreateTween(go->transform(), Vector3::zero, done.fn()).Play();
  RunTo(0.65);
  // 0.15 s into the first 0.25 s pass is 0.6 of the turn, so the angle is 54.
  EXPECT_NEAR(go->transform()->localEulerAngles().z, 90 * (0.65 - 0.5) / 0.25, 1e-2f);
  RunTo(2.0);
  // The start delay counts once: 0.5 + 3 * 0.25 = 1.25 s. Repeated before every pass it would put
  // the end at 2.25 s, past the time run here.
  EXPECT_EQ(done.frames, std::vector<int>{FrameAt(1.25)});
  EXPECT_NEAR(go->transform()->localEulerAngles().z, 0, 1e-3f);  // back to rest at the end
}

}  // namespace
