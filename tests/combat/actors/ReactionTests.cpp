// The hit reactions and the presentation behaviours of an actor's states, and the hit feedback
// components next to a Damageable.
#include <gtest/gtest.h>

#include "combat/actors/behaviors/AnimationBehavior.h"
#include "combat/actors/behaviors/AudioHitSoundBehavior.h"
#include "combat/actors/behaviors/CameraShakeBehavior.h"
#include "combat/actors/behaviors/DestroyBehavior.h"
#include "combat/actors/behaviors/HitEmissionBehavior.h"
#include "combat/actors/behaviors/HitHapticBehavior.h"
#include "combat/actors/behaviors/HitMaterialColorBehavior.h"
#include "combat/actors/behaviors/HitMaterialPropertyBehavior.h"
#include "combat/actors/behaviors/SetInactiveBehavior.h"
#include "combat/actors/behaviors/SpawnInParentBehavior.h"
#include "combat/actors/behaviors/SpawnVfxBehavior.h"
#include "combat/feedback/OnHitEmission.h"
#include "combat/interactions/DamageData.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/IMeshOwner.h"
#include "combat/interactions/MeshHolder.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/haptics/Haptics.h"
#include "tests/combat/actors/ActorFixture.h"
#include "tests/core/audio/AudioFixture.h"

namespace actors_test {
namespace {

using namespace Core::Characters::Behaviors;
using Core::Characters::Interactions::Damageable::DamageData;
using Core::Interactions::Damageable::Damageable;
using engine::Color;

/// An actor with a body (a mesh holder of one renderer), a Damageable and a camera shake.
class BodyActor : public TestActor,
                  public Core::Characters::Meshes::IMeshOwner,
                  public Core::Characters::Interactions::Combat::Shake::ICameraShakeOwner,
                  public Core::Characters::Interactions::Combat::Shake::ICameraShakeProvider {
 public:
  engine::Ref<Core::Characters::Meshes::MeshHolder> body;
  int shakes = 0;
  /// Records the plays asked of the model.
  struct Recorder : Core::Animations::IAnimationProvider {
    // May be empty. Body enters the first state before a test can set this, so a play during that
    // entry goes unrecorded.
    std::function<void()> onPlay;
    void Play(const Core::Animations::AnimationData&) override {
      if (onPlay) onPlay();
    }
    void Play(std::string_view, float, Core::Animations::TransitionType, int) override {}
  } recorder;
  Core::Animations::IAnimationProvider* AnimationProvider() override { return &recorder; }
  Core::Characters::Meshes::IMeshProvider* MeshProvider() override { return body.Get(); }
  Core::Characters::Interactions::Combat::Shake::ICameraShakeProvider* CameraShakeProvider() override { return this; }
  void PlayCameraShake() override { ++shakes; }
};

/// The audio service booted with a player template and a short sound.
struct Sounds : AudioFixture {
  // The audio fixture is a test class, and an empty body makes it usable as a plain local object.
  // The test framework does not run it, so the test has to call SetUp and TearDown itself.
  void TestBody() override {}
};

// Body builds one actor and points the four fields below at its parts. Hit and the Painted helpers
// therefore act on the body built last, and a test with several bodies must finish with one before
// making the next.
class ReactionTest : public ActorFixture {
 protected:
  /// A body actor in state S with `behaviors`; S can go to T while `toT` is set, and back.
  BodyActor* Body(std::vector<StateBehavior*> behaviors, std::vector<StateBehavior*> inT = {}, bool leaveS = false) {
    s = State("S", std::move(behaviors));
    t = State("T", std::move(inT));
    if (leaveS) Link(s, t);
    GameObject* root = GameObject::Create("Body");
    // Kept inactive until the parts are linked, so no component wakes up with half of its
    // neighbours missing.
    root->SetActive(false);
    auto* a = root->AddComponent<BodyActor>();
    a->stats = StatsConfig::Create<StatsConfig>("BodyStats");
    a->health = root->AddComponent<Health>();
    damageable = root->AddComponent<Damageable>();
    GameObject* skin = GameObject::Create("Skin", root->transform());
    renderer = skin->AddComponent<engine::MeshRenderer>();
    a->body = root->AddComponent<Core::Characters::Meshes::MeshHolder>();
    a->body->meshes.push_back(renderer);
    auto* machine = root->AddComponent<ActorStateMachine>();
    machine->startState = s;
    machine->statesData = {s, t};
    a->machine = machine;
    root->SetActive(true);
    auto healthStat = std::make_shared<Stat>(StatType::Health, 100.0f);
    a->health->Initialize(healthStat.get());
    // Initialising the machine comes last because it enters S: the behaviours need the health, the
    // renderer and the Damageable to be ready by then.
    machine->Initialize(a);
    return a;
  }
  void Hit() {
    DamageData d(nullptr, 1.0f);
    damageable->HandleDamage(d);
  }
  Color Painted(const char* property) const {
    engine::MaterialPropertyBlock b;
    // This reads the renderer's property block and not its material, so it shows what a behaviour
    // wrote.
    renderer->GetPropertyBlock(b);
    return b.GetColor(property);
  }
  float PaintedFloat(const char* property) const {
    engine::MaterialPropertyBlock b;
    renderer->GetPropertyBlock(b);
    return b.GetFloat(property);
  }
  template <class T>
  T* Copy(BodyActor* a, size_t i = 0) {
    // The cast is unchecked: T has to be the type of behaviour i in the state that is current now.
    // Take the copy before changing the state if it is needed afterwards.
    return static_cast<T*>(a->machine->currentState->behaviors[i].get());
  }

  StateData* s = nullptr;
  StateData* t = nullptr;
  Damageable* damageable = nullptr;
  engine::MeshRenderer* renderer = nullptr;
};

TEST_F(ReactionTest, TheHitSoundKeepsItsSpacingAcrossVisits) {
  Sounds sounds;
  sounds.SetUp();
  sounds.Boot();
  struct Case {
    // The time between two hits. A hit 0.2 s after the first stays silent and one 0.3 s after it
    // is heard, so the spacing lies between the two.
    double second;
    size_t played;
  } cases[] = {{0.2, 1}, {0.3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    auto* b = Asset<AudioHitSoundBehavior>("sound");
    b->audioData = sounds.hit.get();
    BodyActor* a = Body({b});
    world.Step(10.0 - engine::Time::timeAsDouble());
    // Counting from here leaves out players that were already spawned before the first hit.
    size_t before = pool::ObjectPool::SpawnedCount(sounds.playerTemplate.get());
    Hit();
    world.Step(c.second);
    Hit();
    EXPECT_EQ(pool::ObjectPool::SpawnedCount(sounds.playerTemplate.get()) - before, c.played);
    engine::Destroy(a->gameObject());
    world.RunSeconds(1.0);
  }
  sounds.TearDown();
}

TEST_F(ReactionTest, TheTintFollowsHealthFromTheColourShown) {
  auto* b = Asset<HitMaterialColorBehavior>("tint");
  b->colorPropertyName = "_Color";
  b->defaultColor = Color::white;
  b->targetColor = Color::red;
  b->propertyChangeDuration = 0.25f;
  b->propertyChangeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  BodyActor* a = Body({b});
  engine::MaterialPropertyBlock shown;
  shown.SetColor("_Color", Color::white);
  // A second property that the behaviour knows nothing about; it would be lost if the behaviour
  // wrote a fresh block instead of changing the one in place.
  shown.SetFloat("_Other", 7);
  renderer->SetPropertyBlock(shown);
  a->health->Remove(50);
  // The first painted frame starts from white, not from transparent black.
  EXPECT_EQ(Painted("_Color"), Color::white);
  world.RunSeconds(0.125);
  // Half of the 0.25 s change has passed. Health went from 100 to 50, so green is on its way from
  // 1 to 0.5 and has to lie strictly between them.
  Color mid = Painted("_Color");
  EXPECT_FLOAT_EQ(mid.r, 1.0f);
  EXPECT_GT(mid.g, 0.5f);
  EXPECT_LT(mid.g, 1.0f);
  EXPECT_FLOAT_EQ(mid.a, 1.0f);
  // This makes 0.375 s in all, past the end of the change. Half health gives the colour halfway
  // from white to red, which is (1, 0.5, 0.5, 1).
  world.RunSeconds(0.25);
  EXPECT_EQ(Painted("_Color"), Color(1, 0.5f, 0.5f, 1));
  EXPECT_EQ(PaintedFloat("_Other"), 7);  // other properties survive
  // Leaving mid-change leaves the colour reached.
  a->health->Remove(50);
  world.RunSeconds(0.125);
  Color reached = Painted("_Color");
  a->machine->ChangeCurrentState(t);
  // Twice the length of the change, so a tint still running after the exit would have moved the
  // colour on.
  world.RunSeconds(0.5);
  EXPECT_EQ(Painted("_Color"), reached);
}

TEST_F(ReactionTest, TheShaderValueStartsFromItsEndAndExitWritesTheTarget) {
  struct Case {
    bool isTargetMaxValue;
    // The value painted in the very call that removes the health, before any frame has run.
    float start;
  } cases[] = {{true, 0.0f}, {false, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isTargetMaxValue);
    auto* b = Asset<HitMaterialPropertyBehavior>("value");
    b->shaderPropertyName = "_Fill";
    b->isTargetMaxValue = c.isTargetMaxValue;
    b->propertyChangeDuration = 0.25f;
    b->propertyChangeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    BodyActor* a = Body({b});
    a->health->Remove(10);
    EXPECT_FLOAT_EQ(PaintedFloat("_Fill"), c.start);
    // A quarter of the change: the value would be near 0.225 when rising from 0 and near 0.975
    // when falling from 1. Neither is 0.9, so the check below can only be met by a write on exit.
    world.RunSeconds(0.0625);
    a->machine->ChangeCurrentState(t);  // mid-change
    world.Step();
    // Removing 10 of 100 leaves a health share of 0.9. Unlike the tint, which stays where it was,
    // this behaviour jumps to its target when the state is left.
    EXPECT_FLOAT_EQ(PaintedFloat("_Fill"), 0.9f);
    engine::Destroy(a->gameObject());
    world.Step();
  }
}

TEST_F(ReactionTest, TheFlashRestartsOnlyWithInterruption) {
  for (bool interruption : {false, true}) {
    SCOPED_TRACE(interruption);
    auto* b = Asset<HitEmissionBehavior>("flash");
    b->emissionColorParameter = "_Emission";
    b->enableInterruption = interruption;
    // The curve is 1 all the way, so the colour is either the full hit colour or the default one,
    // with no blend to allow for.
    b->emissionCurve = engine::AnimationCurve::Constant(0, 1, 1);
    b->defaultColor = Color::black;
    b->hitColor = Color::white;
    BodyActor* a = Body({b});
    Hit();
    EXPECT_EQ(Painted("_Emission"), Color::white);
    world.RunSeconds(0.125);
    Hit();
    // Without interruption the second hit is ignored and the flash is over by now. With it the
    // flash began again and is only 0.4375 s old, so it still shows.
    world.RunSeconds(0.4375);  // 0.5625 s after the first hit
    EXPECT_EQ(Painted("_Emission"), interruption ? Color::white : Color::black);
    // Now 0.5625 s after the second hit as well, so the restarted flash has ended too.
    world.RunSeconds(0.125);
    EXPECT_EQ(Painted("_Emission"), Color::black);
    engine::Destroy(a->gameObject());
    world.Step();
  }
}

TEST_F(ReactionTest, HapticTapsOnlyWhileTheStateIsCurrent) {
  // The record is static and shared by all tests in the process, so taps from earlier ones have to
  // be cleared before counting.
  haptics::Haptics::ClearRecord();
  BodyActor* a = Body({Asset<HitHapticBehavior>("tap")});
  Hit();
  Hit();
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Light), 2u);
  a->machine->ChangeCurrentState(t);
  world.Step();
  // The Damageable still takes this hit; only the behaviour of the state that was left must stay
  // silent.
  Hit();
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Light), 2u);
}

TEST_F(ReactionTest, DelaysAndReleaseTimesOfThePresentationBehaviours) {
  auto* anim = Asset<AnimationBehavior>("anim");
  anim->hasDelay = true;
  anim->delayTime = 0.5f;
  anim->hasReleaseTime = true;
  // The release time holds the state. The link from S to T has no condition, so S would be left at
  // once if the behaviour did not keep it until 1.0 s.
  anim->releaseTime = 1.0f;
  anim->animationData.name = "Idle";
  // S is left as soon as its behaviours allow it.
  BodyActor* a = Body({anim}, {}, true);
  std::vector<double> plays;
  a->recorder.onPlay = [&] { plays.push_back(engine::Time::timeAsDouble()); };
  double t0 = engine::Time::timeAsDouble();
  // One frame short of the delay, to show that the animation is not played early.
  world.RunSeconds(0.5 - kDt);
  EXPECT_TRUE(plays.empty());
  ASSERT_TRUE(world.RunUntil([&] { return Current(a) == "T"; }, 200));
  EXPECT_NEAR(engine::Time::timeAsDouble() - t0, 1.0, kDt);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_NEAR(plays[0] - t0, 0.5, kDt);
}

TEST_F(ReactionTest, ADelayedShakeStillFiresAfterAnEarlyExitButNeverAfterTheOwnerIsGone) {
  auto* shake = Asset<CameraShakeBehavior>("shake");
  shake->hasDelay = true;
  shake->delayTime = 0.25f;
  BodyActor* a = Body({shake});
  // S is left in the frame it was entered, long before the 0.25 s delay is over. The shake still
  // has to come, so the delay must not be stopped by the exit.
  a->machine->ChangeCurrentState(t);
  world.Step();
  EXPECT_EQ(Current(a), "T");
  world.RunSeconds(0.3);
  EXPECT_EQ(a->shakes, 1);
  // Entering again and destroying the owner before the delay ends: nothing reaches it.
  a->machine->ChangeCurrentState(s);
  world.Step();
  engine::Destroy(a->gameObject());
  // Long enough for the second delay to run out. The actor can no longer be asked for its count,
  // so the test passes by getting through this without touching it.
  world.RunSeconds(0.5);
}

TEST_F(ReactionTest, SpawnsOnceUnlessRepeatingAndTheLifecycleBehaviours) {
  auto model = GameObject::CreateTemplate("Hat");
  auto* once = Asset<SpawnInParentBehavior>("hat");
  once->prefab = model.get();
  once->spawnPositionOffset = {0, 2, 0};
  BodyActor* a = Body({once}, {Asset<SetInactiveBehavior>("off")});
  a->transform()->SetPosition({1, 0, 0});
  for (int i = 0; i < 3; ++i) {
    // T switched the object off at the end of the round before, and it has to be active again for
    // the machine to return to S.
    a->gameObject()->SetActive(true);
    // In the first round S is already current from Body, so only the later rounds have to go back
    // to it. That makes three entries to S in all.
    if (i > 0) {
      a->machine->ChangeCurrentState(s);
      world.Step();
    }
    EXPECT_EQ(Current(a), "S");
    a->machine->ChangeCurrentState(t);
    world.Step();
  }
  size_t hats = 0;
  // The children also include the skin, so they are told apart by name. Comparing only the start
  // of the name allows for a suffix on the spawned copy.
  for (size_t i = 0; i < a->transform()->childCount(); ++i) hats += a->transform()->GetChild(i)->gameObject()->name.rfind("Hat", 0) == 0;
  EXPECT_EQ(hats, 1u);
  EXPECT_FALSE(a->gameObject()->activeSelf());  // T switched it off

  BodyActor* b = Body({Asset<DestroyBehavior>("destroy")});
  // A Ref reads as null once its object is destroyed, whereas the raw pointer could not be tested.
  engine::Ref<GameObject> gone(b->gameObject());
  world.Step();
  EXPECT_EQ(gone.Get(), nullptr);
}

TEST_F(ReactionTest, TheExitEffectIsReturnedAtOnceWithoutADelayAndAfterItWithOne) {
  auto model = GameObject::CreateTemplate("Puff");
  auto* particles = model->AddComponent<engine::ParticleSystem>();
  for (bool delayed : {false, true}) {
    SCOPED_TRACE(delayed);
    auto* vfx = Asset<SpawnVfxBehavior>("puff");
    vfx->invokeType = InvokeType::InvokeOnExitState;
    vfx->prefab = particles;
    vfx->despawnOnExit = true;
    vfx->canRepeat = true;
    vfx->hasDelay = delayed;
    vfx->spawnDelay = 0.25f;
    BodyActor* a = Body({vfx});
    // The machine runs its own copy of the behaviour, so the spawned effect is found there and not
    // on the asset. The pointer is taken while S is still current.
    auto* copy = Copy<SpawnVfxBehavior>(a);
    a->machine->ChangeCurrentState(t);
    world.Step();
    if (!delayed) {
      // The effect was spawned and given back within the same exit. The copy still points to it,
      // which is how the test can ask the pool about it.
      ASSERT_NE(copy->Vfx(), nullptr);
      EXPECT_FALSE(pool::ObjectPool::IsSpawned(copy->Vfx()->gameObject()));
    } else {
      // One frame after the exit the delay of 0.25 s is still running, so nothing has been
      // spawned. After 0.3 s more the effect is out and playing.
      EXPECT_EQ(copy->Vfx(), nullptr);
      world.RunSeconds(0.3);
      ASSERT_NE(copy->Vfx(), nullptr);
      EXPECT_TRUE(pool::ObjectPool::IsSpawned(copy->Vfx()->gameObject()));
      EXPECT_TRUE(copy->Vfx()->isPlaying());
    }
    engine::Destroy(a->gameObject());
    world.Step();
  }
}

TEST_F(ReactionTest, TheHitFlashComponentPaintsActiveRenderersAndStopsWithItsObject) {
  GameObject* part = GameObject::Create("Part");
  // Activated only after the holder, the curve and the colours are set, so the flash component
  // starts up with all of them.
  part->SetActive(false);
  part->AddComponent<Damageable>();
  auto* holder = part->AddComponent<Core::Characters::Meshes::MeshHolder>();
  auto* r1 = GameObject::Create("R1", part->transform())->AddComponent<engine::MeshRenderer>();
  auto* r2 = GameObject::Create("R2", part->transform())->AddComponent<engine::MeshRenderer>();
  holder->meshes = {r1, r2};
  auto* flash = part->AddComponent<OnHitEmission>();
  flash->meshHolder = holder;
  flash->emissionColorParameter = "_E";
  flash->emissionCurve = engine::AnimationCurve::Constant(0, 1, 1);
  flash->defaultColor = Color::black;
  flash->hitColor = Color::red;
  part->SetActive(true);
  auto color = [](engine::Renderer* r) {
    engine::MaterialPropertyBlock b;
    r->GetPropertyBlock(b);
    return b.GetColor("_E");
  };
  DamageData d(nullptr, 1);
  part->GetComponent<Damageable>()->HandleDamage(d);
  EXPECT_EQ(color(r1), Color::red);
  // Only the second renderer is switched off, in the middle of the flash. The first one shows that
  // the flash itself goes on and ends normally.
  r2->gameObject()->SetActive(false);
  world.RunSeconds(0.75);
  EXPECT_EQ(color(r1), Color::black);
  EXPECT_EQ(color(r2), Color::red);  // deactivated mid-flash: keeps its colour
  // A new flash is started just so that the object is destroyed in the middle of it. The time
  // after that would bring out any step of the flash that still reached for the destroyed
  // renderers.
  part->GetComponent<Damageable>()->HandleDamage(d);
  engine::Destroy(part);
  world.RunSeconds(0.75);
}

}  // namespace
}  // namespace actors_test
