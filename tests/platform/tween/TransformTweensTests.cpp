// Transform tweens in a running World: moves, scales, rotate modes, punch, shake, paths, and
// tweens that die with their objects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using tween::Ease;
using tween::RotateMode;

::testing::AssertionResult Near(Vector3 a, Vector3 e, float tol = 1e-4f) {
  // The tolerance applies to each component on its own, and a tolerance of 0 asks for equality. A
  // NaN component fails, because comparisons with NaN are false.
  if (std::fabs(a.x - e.x) <= tol && std::fabs(a.y - e.y) <= tol && std::fabs(a.z - e.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << a.ToString() << " expected " << e.ToString();
}

::testing::AssertionResult SameRotation(Quaternion a, Quaternion e, float tol = 1e-5f) {
  // q and -q are the same rotation, hence the absolute value. For unit quaternions the dot product
  // is the cosine of half the angle between them, so a tolerance of 1e-5 accepts a difference of
  // about half a degree.
  if (std::fabs(Quaternion::Dot(a, e)) >= 1.0f - tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << a.ToString() << " expected " << e.ToString();
}

// For values that must come back bit for bit, where a tolerance would hide a small drift left
// behind by a tween.
bool Exactly(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// Stricter than SameRotation: q and -q count as different here.
bool Exactly(Quaternion a, Quaternion b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Each test gets a new world that steps by 1/64 s, a delta that is exact in binary, so quarter and
// half seconds fall on whole frames.
struct TransformTweens : ::testing::Test {
  engine::TestWorld world{1.0 / 64.0};
  Transform* Make(const std::string& name = "obj") { return GameObject::Create(name)->transform(); }
};

TEST_F(TransformTweens, MovesAndScalesRunInTheFrameTweenPhase) {
  Transform* parent = Make("parent");
  parent->localPosition = Vector3(10, 0, 0);
  Transform* child = GameObject::Create("child", parent)->transform();
  // DOMove works in world space. The child starts at world x 10 through its parent, so halfway it
  // is at 5, which is local -5 under the parent at 10.
  tween::DOMove(child, Vector3(0, 0, 0), 0.5f).SetEase(Ease::Linear);
  Transform* b = Make("b");
  tween::DOLocalMove(b, Vector3(2, 0, 0), 0.5f).SetEase(Ease::Linear);
  tween::DOScale(b, 3.0f, 0.5f).SetEase(Ease::Linear);
  Transform* c = Make("c");
  // Only y is tweened: x and z must stay 1 while y passes 0.5.
  tween::DOScaleY(c, 0.0f, 0.5f).SetEase(Ease::Linear);
  tween::DOLocalMoveX(c, -4.0f, 0.5f).SetEase(Ease::Linear);
  world.RunSeconds(0.25);
  EXPECT_TRUE(Near(child->position(), Vector3(5, 0, 0)));
  EXPECT_TRUE(Near(child->localPosition, Vector3(-5, 0, 0)));
  EXPECT_TRUE(Near(b->localScale, Vector3(2, 2, 2)));
  EXPECT_TRUE(Near(c->localScale, Vector3(1, 0.5f, 1)));
  world.RunSeconds(0.25);
  EXPECT_TRUE(Near(child->position(), Vector3(0, 0, 0)));
  EXPECT_TRUE(Near(b->localPosition, Vector3(2, 0, 0)));
  EXPECT_TRUE(Near(c->localPosition, Vector3(-4, 0, 0)));
  // Finished tweens kill themselves, so none of the five may be left in the manager.
  EXPECT_EQ(tween::Manager::ActiveCount(), 0u);
}

TEST_F(TransformTweens, RotateModes) {
  // One rotation case, run for 0.5 s with linear ease. The halfway rotation is needed because
  // different routes can share the same end: a full circle and no turn at all both finish at 10
  // degrees.
  struct Row {
    const char* name;
    Vector3 startAngles;
    Vector3 endAngles;
    RotateMode mode;
    bool relative;
    Quaternion half;  // halfway (linear)
    Quaternion end;
  };
  const Quaternion pitched = Quaternion::Euler(90, 0, 0);
  // From 10 to 350 degrees, Fast turns -20 and is at 0 halfway, while FastBeyond360 turns +340 and
  // is at 180. Relative adds the angles to the start: 10 + 360 = 370 passes 190 halfway with
  // FastBeyond360, but Fast reduces the full circle to no turn. The axis modes add a rotation:
  // multiplied on the left it turns about the world axes, on the right about the object's own.
  const Row rows[] = {
      {"Fast takes the short way", {0, 0, 10}, {0, 0, 350}, RotateMode::Fast, false,
       Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 0, 350)},
      {"FastBeyond360 counts the angles", {0, 0, 10}, {0, 0, 350}, RotateMode::FastBeyond360,
       false, Quaternion::Euler(0, 0, 180), Quaternion::Euler(0, 0, 350)},
      {"FastBeyond360 relative turns a full circle", {0, 0, 10}, {0, 0, 360},
       RotateMode::FastBeyond360, true, Quaternion::Euler(0, 0, 190), Quaternion::Euler(0, 0, 10)},
      {"Fast relative full circle stays", {0, 0, 10}, {0, 0, 360}, RotateMode::Fast, true,
       Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 10)},
      {"WorldAxisAdd turns about the world axes", {90, 0, 0}, {0, 90, 0}, RotateMode::WorldAxisAdd,
       false, Quaternion::Euler(0, 45, 0) * pitched, Quaternion::Euler(0, 90, 0) * pitched},
      {"LocalAxisAdd turns about the object's axes", {90, 0, 0}, {0, 90, 0},
       RotateMode::LocalAxisAdd, false, pitched * Quaternion::Euler(0, 45, 0),
       pitched * Quaternion::Euler(0, 90, 0)},
  };
  for (const Row& r : rows) {
    Transform* t = Make(r.name);
    // The start angles must be in place before the first update, since a tween reads its start
    // value when it starts.
    t->SetEulerAngles(r.startAngles);
    tween::DORotate(t, r.endAngles, 0.5f, r.mode).SetRelative(r.relative).SetEase(Ease::Linear);
    world.RunSeconds(0.25);
    EXPECT_TRUE(SameRotation(t->rotation(), r.half)) << r.name;
    world.RunSeconds(0.25);
    EXPECT_TRUE(SameRotation(t->rotation(), r.end)) << r.name;
  }
}

TEST_F(TransformTweens, LocalRotationFromAnglesAndSpeedInDegreesPerSecond) {
  Transform* parent = Make("parent");
  // The parent is turned so that local and world rotation differ; a tween that wrote the world
  // rotation would miss the expected local values.
  parent->SetEulerAngles(Vector3(0, 90, 0));
  Transform* t = GameObject::Create("child", parent)->transform();
  // With SetSpeedBased the 180 is degrees per second, not seconds: 90 degrees at that speed take
  // 0.5 s.
  auto rot = tween::DOLocalRotate(t, Vector3(0, 0, 90), 180.0f, RotateMode::FastBeyond360)
                 .SetSpeedBased()
                 .SetEase(Ease::Linear)
                 .From(Vector3(0, 0, 0));
  EXPECT_TRUE(SameRotation(t->localRotation, Quaternion::identity));
  // The duration of a speed-based tween depends on the distance from its start value, so the tween
  // is started by one step before Duration is read.
  world.Step();
  EXPECT_FLOAT_EQ(rot.Duration(), 0.5f);
  world.RunSeconds(0.5);
  EXPECT_TRUE(SameRotation(t->localRotation, Quaternion::Euler(0, 0, 90)));
}

// Punches of every channel end exactly where they started, whatever their settings.
TEST_F(TransformTweens, PunchEndsOnItsStartValue) {
  using Maker = tween::Tween (*)(Transform*, Vector3, float, int, float);
  // The three makers share one signature, so one loop can test them all. Default arguments are not
  // available through a function pointer, so each call passes the full list.
  const struct {
    const char* channel;
    Maker make;
  } channels[] = {{"position", &tween::DOPunchPosition},
                  {"rotation", &tween::DOPunchRotation},
                  {"scale", &tween::DOPunchScale}};
  // Three channels, two vibratos, two elasticities and two eases make 24 punches. OutBack is
  // included because it overshoots, which must not leave the value off its start.
  for (const auto& ch : channels)
    for (int vibrato : {1, 10})
      for (float elasticity : {0.0f, 1.0f})
        for (Ease ease : {Ease::Linear, Ease::OutBack}) {
          // A new object for each combination, so that one punch cannot leave its result as the
          // start of the next.
          Transform* t = Make();
          t->localPosition = Vector3(1, 2, 3);
          t->localRotation = Quaternion::Euler(10, 20, 30);
          t->localScale = Vector3(1.5f, 1.5f, 1.5f);
          const Vector3 p0 = t->localPosition, s0 = t->localScale;
          const Quaternion r0 = t->localRotation;
          const Vector3 punch(0.5f, 2.0f, 0.0f);
          ch.make(t, punch, 0.3f, vibrato, elasticity).SetEase(ease);
          bool moved = false;
          float furthest = 0;
          // 0.3 s is 19.2 steps, so the 20th step is the one that ends the punch.
          for (int i = 0; i < 20; ++i) {  // 0.3125 s
            world.Step();
            // Guards the checks below: a punch that did nothing would also end exactly on its
            // start value.
            moved |= !Exactly(t->localPosition, p0) || !Exactly(t->localScale, s0) ||
                     !Exactly(t->localRotation, r0);
            // Covers position and scale only. For the rotation channel furthest stays 0, so the
            // limit below says nothing about rotation.
            furthest = std::max({furthest, (t->localPosition - p0).magnitude(),
                                 (t->localScale - s0).magnitude()});
          }
          std::string what = std::string(ch.channel) + " vibrato " + std::to_string(vibrato) +
                             " elasticity " + std::to_string(elasticity);
          EXPECT_TRUE(moved) << what;
          // The punch is about 2.06 long, so the limit is about 3.09. The margin leaves room for
          // the ease to overshoot.
          EXPECT_LE(furthest, punch.magnitude() * 1.5f) << what;
          // All three channels are compared whichever one was punched, so a punch that disturbs
          // another channel is caught too.
          EXPECT_TRUE(Exactly(t->localPosition, p0)) << what;
          EXPECT_TRUE(Exactly(t->localScale, s0)) << what;
          EXPECT_TRUE(Exactly(t->localRotation, r0)) << what;
          EXPECT_FALSE(tween::IsTweening(t)) << what;
        }
}

TEST_F(TransformTweens, ShakeStaysWithinItsStrengthAndEndsOnItsStartValue) {
  // A fixed seed gives the same shakes on every run of the test.
  engine::Random::InitState(7);
  using Maker = tween::Tween (*)(Transform*, float, Vector3, int, float, bool);
  const struct {
    const char* channel;
    Maker make;
  } channels[] = {{"position", &tween::DOShakePosition},
                  {"rotation", &tween::DOShakeRotation},
                  {"scale", &tween::DOShakeScale}};
  // The zero strength on z demands that a shake leaves that axis completely alone.
  const Vector3 strength(0.5f, 1.0f, 0.0f);
  // Both fadeOut settings are tried: without fading the shake can still be strong near its end,
  // yet it must finish exactly on the start value.
  for (const auto& ch : channels)
    for (bool fadeOut : {true, false}) {
      Transform* t = Make();
      t->localPosition = Vector3(1, 2, 3);
      t->localRotation = Quaternion::Euler(0, 45, 0);
      const Vector3 p0 = t->localPosition, s0 = t->localScale;
      const Quaternion r0 = t->localRotation;
      ch.make(t, 0.5f, strength, 20, 90.0f, fadeOut);
      bool moved = false;
      // 40 steps are 0.625 s, past the 0.5 s end, so the checks after the loop see the final
      // values.
      for (int i = 0; i < 40; ++i) {
        world.Step();
        // Rotation has no offset here and gets a zero vector, so the strength limits test position
        // and scale only; rotation is covered by moved and by the final comparison.
        Vector3 off = std::string(ch.channel) == "position" ? t->localPosition - p0
                      : std::string(ch.channel) == "scale"  ? t->localScale - s0
                                                            : Vector3();
        moved |= off != Vector3::zero || !Exactly(t->localRotation, r0);
        EXPECT_LE(std::fabs(off.x), strength.x + 1e-5f) << ch.channel;
        EXPECT_LE(std::fabs(off.y), strength.y + 1e-5f) << ch.channel;
        EXPECT_EQ(off.z, 0.0f) << ch.channel;
      }
      EXPECT_TRUE(moved) << ch.channel;
      EXPECT_TRUE(Exactly(t->localPosition, p0)) << ch.channel;
      EXPECT_TRUE(Exactly(t->localScale, s0)) << ch.channel;
      EXPECT_TRUE(Exactly(t->localRotation, r0)) << ch.channel;
    }
}

TEST_F(TransformTweens, ShakeIsRepeatableWithTheSameSeed) {
  // Seeds the generator again and uses a new object, so two calls differ in nothing but the time
  // at which they run. 16 steps cover the whole 0.25 s shake.
  auto run = [&] {
    engine::Random::InitState(42);
    Transform* t = Make();
    tween::DOShakePosition(t, 0.25f, Vector3(1, 1, 1));
    std::vector<float> xs;
    for (int i = 0; i < 16; ++i) {
      world.Step();
      xs.push_back(t->localPosition.x);
    }
    return xs;
  };
  // The samples are compared for equality, not closeness: the same seed must give the same floats.
  EXPECT_EQ(run(), run());
}

// The punch preset joins its channels: each starts its own delay after the one before it.
TEST_F(TransformTweens, JoinedPunchChannelsStartOneAfterAnother) {
  Transform* t = Make();
  const Vector3 p0 = t->localPosition, s0 = t->localScale;
  const Quaternion r0 = t->localRotation;
  int ends = 0;
  // Each delay counts from the start of the previous channel: scale starts at 0.125, rotation at
  // 0.125 + 0.25 = 0.375 and position at 0.375 + 0.375 = 0.75. The last punch then ends at 1.0 s.
  tween::Sequence::Create()
      .Join(tween::DOPunchScale(t, Vector3(1, 1, 1), 0.25f).SetDelay(0.125f))
      .Join(tween::DOPunchRotation(t, Vector3(0, 0, 30), 0.25f).SetDelay(0.25f))
      .Join(tween::DOPunchPosition(t, Vector3(1, 0, 0), 0.25f).SetDelay(0.375f))
      .OnComplete([&] { ++ends; });
  // A negative time means that no motion has been seen yet, so only the first frame of each
  // channel is recorded.
  double scaleStart = -1, rotationStart = -1, positionStart = -1;
  // 80 steps are 1.25 s, enough to pass the end at 1.0 s.
  for (int i = 0; i < 80; ++i) {
    world.Step();
    double now = engine::Time::timeAsDouble();
    if (scaleStart < 0 && !Exactly(t->localScale, s0)) scaleStart = now;
    if (rotationStart < 0 && !Exactly(t->localRotation, r0)) rotationStart = now;
    if (positionStart < 0 && !Exactly(t->localPosition, p0)) positionStart = now;
    // While the sequence has not completed the time must be below 1.0, so it has to complete by
    // the frame at 1.0 s.
    if (ends == 0) {
      EXPECT_LT(now, 1.0 + 1e-9);
    }
  }
  // First frame of motion: one frame after each channel's start.
  EXPECT_DOUBLE_EQ(scaleStart, 0.125 + 1.0 / 64.0);
  EXPECT_DOUBLE_EQ(rotationStart, 0.375 + 1.0 / 64.0);
  EXPECT_DOUBLE_EQ(positionStart, 0.75 + 1.0 / 64.0);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Exactly(t->localScale, s0));
  EXPECT_TRUE(Exactly(t->localRotation, r0));
  EXPECT_TRUE(Exactly(t->localPosition, p0));
}

TEST_F(TransformTweens, LinearPathVisitsItsPointsAtEvenSpeed) {
  Transform* t = Make();
  t->SetPosition(Vector3(0, 0, 0));
  // The object's position is the first point of the path: 1 unit along x, then 3 along y.
  auto path = tween::DOPath(t, {Vector3(1, 0, 0), Vector3(1, 3, 0)}, 2.0f, tween::PathType::Linear)
                  .SetSpeedBased()
                  .SetEase(Ease::Linear);
  world.Step();
  EXPECT_FLOAT_EQ(path.Duration(), 2.0f);  // 4 units at 2 per second
  // One step has already been taken, so this stops at exactly 0.5 s, where 2 units per second have
  // covered the first unit.
  world.RunSeconds(0.5 - 1.0 / 64.0);
  EXPECT_TRUE(Near(t->position(), Vector3(1, 0, 0)));
  // At 1.25 s the distance is 2.5: the first unit and 1.5 of the second leg.
  world.RunSeconds(0.75);
  EXPECT_TRUE(Near(t->position(), Vector3(1, 1.5f, 0)));
  world.RunSeconds(1);
  EXPECT_TRUE(Near(t->position(), Vector3(1, 3, 0)));
}

TEST_F(TransformTweens, CatmullRomPathPassesThroughItsPointsAndLooksAhead) {
  Transform* t = Make();
  t->SetPosition(Vector3(0, 0, 0));
  const std::vector<Vector3> points = {Vector3(2, 0, 2), Vector3(4, 0, 0), Vector3(6, 0, 2)};
  tween::DOPath(t, points, 2.0f, tween::PathType::CatmullRom, 10)
      .SetEase(Ease::Linear)
      .SetLookAt(0.01f);
  // The nearest approach to each point, starting from a value larger than any real distance.
  std::vector<float> closest(points.size(), 1e9f);
  Vector3 previous = t->position();
  float maxStep = 0;
  for (int i = 0; i < 128; ++i) {
    world.Step();
    for (size_t k = 0; k < points.size(); ++k)
      closest[k] = std::min(closest[k], Vector3::Distance(t->position(), points[k]));
    maxStep = std::max(maxStep, Vector3::Distance(previous, t->position()));
    Vector3 moved = t->position() - previous;
    // The first and last frames and near standstills are skipped, as their direction of movement
    // says little about the path. A dot product of 0.9 allows about 26 degrees between the view
    // and the movement, since the object looks ahead on a curve.
    if (i > 0 && i < 127 && moved.sqrMagnitude() > 1e-8f) {
      EXPECT_GT(Vector3::Dot(t->forward(), moved.normalized()), 0.9f) << i;
    }
    previous = t->position();
  }
  // A point may lie between two frames, so the nearest sample need only be closer than the longest
  // step. The last point is left out because the path ends on it, which is checked exactly below.
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    EXPECT_LT(closest[k], maxStep) << k;
  }
  EXPECT_TRUE(Near(t->position(), points.back(), 0));
  // The straight lines between the points add up to about 8.5 units, so 128 even steps are at
  // least about 0.066 each; 0.2 leaves room for the curve but not for a jump.
  EXPECT_LT(maxStep, 0.2f);  // even speed: no jumps
}

TEST_F(TransformTweens, DestroyedTargetKillsItsTweensBeforeTheyWriteAgain) {
  Transform* t = Make("doomed");
  Transform* other = Make("other");
  int kills = 0, completes = 0;
  auto move = tween::DOLocalMove(t, Vector3(10, 0, 0), 1.0f).OnKill([&] { ++kills; });
  auto seqDone = 0;
  // The part of t ends at 0.25 s and the part of other at 0.5 s, so the sequence still has work to
  // do after t is destroyed.
  tween::Sequence::Create()
      .Append(tween::DOScale(t, 2.0f, 0.25f))
      .Join(tween::DOScale(other, 2.0f, 0.5f))
      .OnComplete([&] { ++seqDone; });
  // The call has no value to write; its target ties it to the game object so that it dies with it.
  auto call = tween::DelayedCall(0.5f, [&] { ++completes; }).SetTarget(t->gameObject());
  world.RunSeconds(0.125);
  EXPECT_TRUE(tween::IsTweening(t));
  engine::Destroy(t->gameObject());  // freed at the end of this frame
  // The object goes at the end of a frame, so the handles are checked after this step. kills is 1
  // because only the move has an OnKill.
  world.Step();
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(call.IsActive());
  EXPECT_EQ(kills, 1);
  world.RunSeconds(1);
  // The call was due at 0.5 s, well inside the second that has just run, so 0 shows that it was
  // cancelled and not merely late.
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(seqDone, 1);  // the sequence goes on without its destroyed part
  EXPECT_TRUE(Near(other->localScale, Vector3(2, 2, 2)));
}

TEST_F(TransformTweens, KillByTargetCompletesOrFreezes) {
  Transform* a = Make("a");
  Transform* b = Make("b");
  tween::DOLocalMove(a, Vector3(4, 0, 0), 1.0f).SetEase(Ease::Linear);
  tween::DOScale(a, 3.0f, 1.0f).SetEase(Ease::Linear);
  tween::DOLocalMove(b, Vector3(4, 0, 0), 1.0f).SetEase(Ease::Linear);
  world.RunSeconds(0.25);
  // Kill returns the number of tweens it ended. With true it first puts them on their end values;
  // without it, as for b below, the value stays where it was: a quarter of the way to 4 is 1.
  EXPECT_EQ(tween::Kill(a, true), 2);
  EXPECT_TRUE(Near(a->localPosition, Vector3(4, 0, 0)));
  EXPECT_TRUE(Near(a->localScale, Vector3(3, 3, 3)));
  EXPECT_EQ(tween::Kill(b), 1);
  EXPECT_TRUE(Near(b->localPosition, Vector3(1, 0, 0)));
  EXPECT_FALSE(tween::IsTweening(b));
  // The cast selects the overload that takes an object. A null target ends nothing.
  EXPECT_EQ(tween::Kill(static_cast<const engine::Object*>(nullptr)), 0);
}

TEST_F(TransformTweens, MissingTransformGivesAnEmptyHandle) {
  // The setters must also be callable on an empty handle, so calling code can chain without
  // checking. The run below is longer than the duration, so a tween made by mistake would reach
  // FAIL.
  auto h = tween::DOMove(nullptr, Vector3(1, 1, 1), 1.0f).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
  EXPECT_FALSE(h.IsActive());
  world.RunSeconds(2);
}

TEST_F(TransformTweens, RealTimeTweensRunWhileTheGameIsFrozen) {
  Transform* t = Make();
  tween::DOLocalMove(t, Vector3(1, 0, 0), 0.5f).SetEase(Ease::Linear);
  Transform* u = Make();
  // SetUpdate(true) makes the tween advance on real time, so a time scale of 0 does not stop it.
  tween::DOLocalMove(u, Vector3(1, 0, 0), 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  engine::Time::setTimeScale(0);
  world.RunSeconds(1);
  EXPECT_TRUE(Near(t->localPosition, Vector3(0, 0, 0)));
  EXPECT_TRUE(Near(u->localPosition, Vector3(1, 0, 0)));
  engine::Time::setTimeScale(1);
  // The frozen tween kept its whole duration and now plays it in full.
  world.RunSeconds(1);
  EXPECT_TRUE(Near(t->localPosition, Vector3(1, 0, 0)));
}

TEST_F(TransformTweens, WorldResetKillsEveryTweenAndTweensWorkAfterwards) {
  Transform* t = Make();
  int kills = 0;
  tween::DOLocalMove(t, Vector3(1, 0, 0), 0.5f).OnKill([&] { ++kills; });
  // Called with a tween in flight: the manager must drop it, or it would go on writing to a
  // transform of the old world.
  engine::World::Reset();
  EXPECT_EQ(tween::Manager::ActiveCount(), 0u);
  EXPECT_EQ(kills, 0);  // no callbacks into a world that is gone
  // The old pointer t must not be used after the reset, so a new object is made.
  Transform* again = Make();
  tween::DOLocalMove(again, Vector3(1, 0, 0), 0.5f).SetEase(Ease::Linear);
  world.RunSeconds(0.25);
  EXPECT_TRUE(Near(again->localPosition, Vector3(0.5f, 0, 0)));
}

// A routine that waits for each tween before starting the next (the up-and-down scaler).
engine::Routine ScaleUpAndDown(Transform* t, std::vector<double>* ends) {
  // Two rounds of up and down give four waits of 0.25 s. The tweens use real time because the test
  // runs this with the time scale at 0. t and ends are plain pointers, so both must live until the
  // routine is done.
  for (int i = 0; i < 2; ++i) {
    co_await tween::WaitForCompletion(tween::DOScale(t, 2.0f, 0.25f).SetUpdate(true));
    ends->push_back(engine::Time::unscaledTimeAsDouble());
    co_await tween::WaitForCompletion(tween::DOScale(t, 1.0f, 0.25f).SetUpdate(true));
    ends->push_back(engine::Time::unscaledTimeAsDouble());
  }
}

TEST_F(TransformTweens, RoutinesWaitForTweensToComplete) {
  Transform* t = Make();
  std::vector<double> ends;
  engine::Time::setTimeScale(0);  // real-time tweens: the game may be frozen
  engine::StartRoutine(ScaleUpAndDown(t, &ends));
  // The routine finishes at 1.0 s, so it is over before the local vector it writes to goes away.
  world.RunSeconds(2);
  // The routine resumes in the frame its tween completes; the next tween, made after that frame's
  // tween phase, plays from the next frame on, so no time is lost between them.
  EXPECT_EQ(ends, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
  EXPECT_TRUE(Near(t->localScale, Vector3::one));
}

}  // namespace
