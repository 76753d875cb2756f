// The scripted animations (colour flicks of materials and images, paths, punches, effects) and the
// components that play them on enable or by level state.
#include <gtest/gtest.h>

#include "combat/animations/ImageFlickAnimation.h"
#include "combat/animations/MaterialFlickAnimation.h"
#include "combat/animations/OnEnableAnimationPlayer.h"
#include "combat/animations/OnLevelStateChangedAnimations.h"
#include "combat/animations/PathAnimation.h"
#include "combat/animations/PunchAnimation.h"
#include "combat/animations/VfxAnimation.h"
#include "core/boot/ILevelsManager.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/pool/ObjectPool.h"
#include "tests/combat/actors/ActorFixture.h"

namespace actors_test {
namespace {

using namespace Core::Animations::Presets;
using engine::Color;

/// Records plays and stops in a shared trace.
class Traced : public Core::Units::Animation::AnimationBase {
 public:
  // Points to a list owned by the test and must be set before the first play or stop.
  std::vector<std::string>* trace = nullptr;
  // The completion callback is dropped, so a caller that waits for it would get no answer.
  void Play(std::function<void()>) override { trace->push_back("play " + gameObject()->name); }
  void Stop(std::function<void()>) override { trace->push_back("stop " + gameObject()->name); }
};

class AnimationKindTest : public ActorFixture {};

// The first play waits until 0.125 s and ends at 0.625 s. A second play comes at 0.25 s. If it is
// ignored, the colour is back to black at 0.6875 s; if it interrupts, the new flick runs from
// 0.375 s to 0.875 s and the colour is still white.
TEST_F(AnimationKindTest, TheMaterialFlickRunsOnceUnlessInterruptible) {
  for (bool interruption : {false, true}) {
    SCOPED_TRACE(interruption);
    GameObject* g = GameObject::Create("Body");
    auto* holder = g->AddComponent<Core::Characters::Meshes::MeshHolder>();
    auto* r = GameObject::Create("Skin", g->transform())->AddComponent<engine::MeshRenderer>();
    holder->meshes = {r};
    auto* flick = g->AddComponent<MaterialFlickAnimation>();
    flick->meshHolder = holder;
    flick->emissionColorParameter = "_E";
    flick->enableInterruption = interruption;
    flick->delay = 0.125f;
    flick->duration = 0.5f;
    // A curve held at 1 shows the full flick colour for the whole duration, so the checks don't
    // depend on a blend.
    flick->curve = engine::AnimationCurve::Constant(0, 1, 1);
    flick->defaultColor = Color::black;
    flick->flickColor = Color::white;
    // Reads the renderer's property block afresh on each call; the flick is expected to write
    // there.
    auto color = [&] {
      engine::MaterialPropertyBlock b;
      r->GetPropertyBlock(b);
      return b.GetColor("_E");
    };
    flick->Play();
    world.RunSeconds(0.25);
    EXPECT_EQ(color(), Color::white);
    flick->Play();  // 0.25 s in
    world.RunSeconds(0.4375);  // 0.6875 s after the first play
    EXPECT_EQ(color(), interruption ? Color::white : Color::black);
    // A flick stopped halfway does not block the next one.
    flick->Stop();
    // Stop must clear the running state, or the play below would be refused when interruption is
    // off.
    EXPECT_FALSE(flick->IsFlicking());
    flick->Play();
    EXPECT_TRUE(flick->IsFlicking());
    // Destroyed while a flick is running. The second that follows is longer than its delay and
    // duration, so anything left over would touch the dead renderer.
    engine::Destroy(g);
    world.RunSeconds(1);
  }
}

TEST_F(AnimationKindTest, ThePathIsTakenWhenPlayedAndStopCanJumpToItsEnd) {
  GameObject* mover = GameObject::Create("Mover");
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  a->transform()->SetPosition({0, 0, 0});
  b->transform()->SetPosition({0, 0, 4});
  auto* path = mover->AddComponent<PathAnimation>();
  path->animatedObject = mover->transform();
  path->pathPoints = {a->transform(), b->transform()};
  path->animationDuration = 1.0f;
  path->completeAnimationWhenStop = true;
  path->Play();
  b->transform()->SetPosition({10, 0, 0});  // moving a point later changes nothing
  // Slightly more than the 1 s duration, so the path is finished whatever the rounding of frames.
  world.RunSeconds(1.1);
  EXPECT_NEAR(mover->transform()->position().z, 4.0f, 1e-3f);
  EXPECT_NEAR(mover->transform()->position().x, 0.0f, 1e-3f);
  // Back at the origin, so that reaching x = 10 can only come from the second play.
  mover->transform()->SetPosition({0, 0, 0});
  path->Play();  // now to (10, 0, 0)
  // Only a quarter of the way; the full 10 units below come from completeAnimationWhenStop.
  world.RunSeconds(0.25);
  path->Stop();
  EXPECT_NEAR(mover->transform()->position().x, 10.0f, 1e-3f);
}

// Each loop is one leg of 0.25 s. Two loops go to the target and back in 0.5 s; one loop only goes
// there, and the start colour is then put back. The last reading, at about 0.55 s, comes after
// both.
TEST_F(AnimationKindTest, TheImageFlickGoesThereAndBackThenShowsItsStart) {
  for (int loops : {1, 2}) {
    SCOPED_TRACE(loops);
    GameObject* g = GameObject::Create("Image");
    auto* image = g->AddComponent<engine::Image>();
    auto* flick = g->AddComponent<ImageFlickAnimation>();
    flick->animatedObject = image;
    flick->startColor = Color::white;
    flick->targetColor = Color::red;
    flick->duration = 0.25f;
    flick->loopCount = loops;
    flick->curve = tween::Ease::Linear;
    flick->Play();
    // Play sets the start colour itself, before any frame has run.
    EXPECT_EQ(image->color, Color::white);
    world.RunSeconds(0.25);
    if (loops == 2) {
      // From white to red the green channel falls from 1 to 0, by 1/16 per frame, so the tolerance
      // covers one frame.
      EXPECT_NEAR(image->color.g, 0.0f, 0.1f);  // at the target, on its way back
    }
    world.RunSeconds(0.3);
    EXPECT_EQ(image->color, Color::white);
    // Stopped halfway: the start colour at once.
    flick->Play();
    world.RunSeconds(0.125);
    flick->Stop();
    EXPECT_EQ(image->color, Color::white);
  }
}

TEST_F(AnimationKindTest, APunchPlayedTwiceRewindsTheFirst) {
  GameObject* g = GameObject::Create("Punched");
  auto* punch = g->AddComponent<PunchAnimation>();
  punch->animatedObject = g->transform();
  punch->preset.EnablePunchPosition();
  punch->Play();
  world.RunSeconds(0.0625);
  EXPECT_NE(g->transform()->localPosition, engine::Vector3::zero);
  // Played while the object is off its rest position. If the second punch took that position as
  // its base, Stop would leave the object displaced instead of at zero.
  punch->Play();
  punch->Stop();
  EXPECT_EQ(g->transform()->localPosition, engine::Vector3::zero);
}

TEST_F(AnimationKindTest, AnEffectStoppedBeforeItsDelayStillAppears) {
  auto model = GameObject::CreateTemplate("Sparks");
  auto* particles = model->AddComponent<engine::ParticleSystem>();
  GameObject* g = GameObject::Create("Emitter");
  auto* vfx = g->AddComponent<VfxAnimation>();
  vfx->vfxPrefab = particles;
  vfx->parent = g->transform();
  vfx->positionOffset = {0, 1, 0};
  vfx->delay = 0.25f;
  vfx->Play();
  // Stop acts on an effect that is already there. The pending play is not cancelled, so the effect
  // appears after 0.25 s.
  vfx->Stop();
  EXPECT_EQ(vfx->vfx.Get(), nullptr);
  world.RunSeconds(0.3);
  ASSERT_NE(vfx->vfx.Get(), nullptr);
  EXPECT_TRUE(vfx->vfx->isPlaying());
  EXPECT_EQ(vfx->vfx->transform()->localPosition, engine::Vector3(0, 1, 0));
  vfx->Stop();
  EXPECT_EQ(vfx->vfx.Get(), nullptr);
  // The effect comes from the pool, and a count of zero shows that Stop gave it back.
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(model.get()), 0u);
  // A pending play never reaches a destroyed emitter.
  vfx->Play();
  engine::Destroy(g);
  // Twice the delay, so a play that had survived the emitter would have spawned by now.
  world.RunSeconds(0.5);
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(model.get()), 0u);
}

TEST_F(AnimationKindTest, ComponentsPlayOnEnableAndByLevelState) {
  // Hides the fixture's trace of the same name; only the Traced components write here.
  std::vector<std::string> trace;
  auto make = [&](const char* name) {
    auto* t = GameObject::Create(name)->AddComponent<Traced>();
    t->trace = &trace;
    return t;
  };
  Traced *a = make("A"), *b = make("B"), *c = make("C");
  GameObject* holder = GameObject::Create("Holder");
  // Inactive until both components have their lists, since enabling is what plays the first one.
  holder->SetActive(false);
  holder->AddComponent<OnEnableAnimationPlayer>()->animations = {a, b};
  auto* byState = holder->AddComponent<OnLevelStateChangedAnimations>();
  // An entry holds a level state, the animations to play and those to stop. The second entry for
  // Started is a duplicate: it logs an error, and its play of C never shows up in the trace.
  byState->animationsData = {{LevelState::Started, {a, b}, {c}}, {LevelState::Started, {c}, {}}};
  holder->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"play A", "play B"}));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "twice"));
  trace.clear();
  Core::Level::ILevelsManager::OnLevelStateChanged.Invoke(LevelState::Started);
  // Pause has no entry, so it adds nothing.
  Core::Level::ILevelsManager::OnLevelStateChanged.Invoke(LevelState::Pause);
  EXPECT_EQ(trace, (std::vector<std::string>{"play A", "play B", "stop C"}));
  engine::Destroy(holder);
  // The event is static and outlives the holder. After a frame for the destruction, raising it
  // again must reach no one.
  world.Step();
  trace.clear();
  Core::Level::ILevelsManager::OnLevelStateChanged.Invoke(LevelState::Started);
  EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace actors_test
