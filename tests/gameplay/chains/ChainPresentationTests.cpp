// Presentation behaviours on a built chain: materials, per-part objects and effects, hit shakes,
// the damage emission, and the parts' loop effects.
#include <gtest/gtest.h>

#include "combat/interactions/AllDamageEffectsData.h"
#include "combat/stats/StatsConfig.h"
#include "combat/ui/DamageDisplayUIProvider.h"
#include "combat/ui/HealthDisplayUIProvider.h"
#include "gameplay/chains/effects/LoopMoveEffect.h"
#include "gameplay/states/behaviors/ChainUnitHideHealthBehavior.h"
#include "gameplay/states/behaviors/ChainUnitShowDamageBehavior.h"
#include "gameplay/states/behaviors/ChainUnitShowHealthBehavior.h"
#include "platform/engine/Debug.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/ui/Text.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"
#include "gameplay/states/behaviors/ChainSetMaterialsBehavior.h"
#include "gameplay/states/behaviors/ChainSpawnVfxBehavior.h"
#include "gameplay/states/behaviors/ChainUnitHitShakeBehavior.h"
#include "gameplay/states/behaviors/ChainUnitHitVfxEmissionBehavior.h"
#include "gameplay/states/behaviors/ChainUnitPartsSpawnObjectBehavior.h"
#include "gameplay/states/behaviors/ChainUnitPartsSpawnVfxBehavior.h"
#include "gameplay/states/behaviors/ChainUnitSetMaterialBehavior.h"
#include "gameplay/states/behaviors/ChainUnitSpawnVfxBehavior.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/pool/ObjectPool.h"
#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;

// Checks what chain behaviours leave visible: renderer materials, pooled objects and effects, part
// shakes, health labels and damage numbers. SetUp builds a five-unit chain, a one-part head, three
// middles of five parts and a one-part tail, then holds it, so counts by unit and part stay
// predictable. Tests fill in a behaviour asset, bind a copy of it to a unit and call OnEnter and
// OnExit by hand. Delays and tweens advance as a test steps the world. Effects are counted through
// the shared object pool, under the template they were spawned from.
struct Presentation : ChainFixture {
  ChainUnitsController* chain = nullptr;
  std::unique_ptr<engine::Material> red = engine::DataAsset::Create<engine::Material>("Red");
  std::unique_ptr<engine::Material> a = engine::DataAsset::Create<engine::Material>("A");
  std::unique_ptr<engine::Material> b = engine::DataAsset::Create<engine::Material>("B");
  std::unique_ptr<GameObject> vfxTemplate = GameObject::CreateTemplate("Vfx");
  engine::ParticleSystem* vfx = vfxTemplate->AddComponent<engine::ParticleSystem>();

  void SetUp() override {
    ChainFixture::SetUp();
    // Tests pick units by index, so the configured order has to survive; the flag is set before
    // the service starts and before the chain is built.
    balance->remoteData.shuffleUnitsBeforeCycling = false;
    balance->OnServiceCreated();
    chain = Build(Config({ChainUnitType::Middle, ChainUnitType::Middle, ChainUnitType::Middle}, 5));
    // Five units are the three configured middles plus the head and the tail that the chain adds.
    FeedUntil(chain, 5);
    // The hold is taken under this key, and a test that needs a released chain must pass the same
    // key to EnableChain.
    chain->DisableChain("level_controller", false);
  }
  ChainUnit* U(size_t i) { return chain->Units().at(i); }
  /// A working copy of a behaviour asset, bound to the unit.
  template <class T>
  std::unique_ptr<T> Bound(T* asset, ChainUnit* unit) {
    // The copy carries the asset's fields as they stand now, so a test sets them before binding.
    // Run-time state stays in the copy, which lets one asset serve several units or several
    // configurations in turn.
    auto copy = engine::CloneAsset(*asset);
    copy->Initialize(unit->stateMachine.Get());
    return copy;
  }
  // Puts a renderer on the unit's first part and registers it with the unit's mesh holder. The
  // game object owns the renderer, so the returned pointer is only for looking at its slots.
  engine::MeshRenderer* Renderer(ChainUnit* unit, std::vector<engine::Material*> materials) {
    auto* renderer = unit->UnitParts().front()->gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(std::move(materials));
    unit->meshHolder->AddMeshes({renderer});
    return renderer;
  }
};

TEST_F(Presentation, OneUnitsMaterialReplacesEverySlotWhileTheChainsReplacesTheFirst) {
  // The A, B, A pattern makes the slots distinguishable: a revert that wrote one remembered
  // material into each slot would fail the later comparison.
  engine::MeshRenderer* renderer = Renderer(U(2), {a.get(), b.get(), a.get()});
  auto* own = Asset<BC::ChainUnitSetMaterialBehavior>("Own");
  own->material = red.get();
  own->isRevertMaterialOnExit = true;
  auto behavior = Bound(own, U(2));
  behavior->OnEnter();
  // The single-unit behaviour overwrites all three slots, whereas the chain-wide one below gives
  // red, B, A on this same renderer.
  EXPECT_EQ(renderer->GetSharedMaterials(), (std::vector<engine::Material*>{red.get(), red.get(), red.get()}));
  behavior->OnExit();
  EXPECT_EQ(renderer->GetSharedMaterials(), (std::vector<engine::Material*>{a.get(), b.get(), a.get()}));

  auto* chainWide = Asset<BC::ChainSetMaterialsBehavior>("Chain");
  chainWide->material = red.get();
  chainWide->type = BC::ChainSetMaterialsBehavior::BehaviorType::SpreadFromUnit;
  chainWide->delay = 0.1f;
  chainWide->isRevertMaterialOnExit = true;
  // A renderer on the next unit shows the timing: the origin changes on entry, its neighbour one
  // delay later.
  engine::MeshRenderer* other = Renderer(U(3), {b.get()});
  auto spread = Bound(chainWide, U(2));
  spread->OnEnter();
  EXPECT_EQ(renderer->GetSharedMaterials(), (std::vector<engine::Material*>{red.get(), b.get(), a.get()}));
  EXPECT_EQ(other->GetSharedMaterials(), std::vector<engine::Material*>{b.get()}) << "the neighbour waits for the delay";
  // 0.2 s is past the 0.1 s delay, so the step from unit 2 to unit 3 has happened by now.
  world.RunSeconds(0.2);
  EXPECT_EQ(other->GetSharedMaterials(), std::vector<engine::Material*>{red.get()});
  // Leaving must restore both the origin and the unit reached later by the spread, each to its own
  // earlier materials.
  spread->OnExit();
  EXPECT_EQ(renderer->GetSharedMaterials(), (std::vector<engine::Material*>{a.get(), b.get(), a.get()}));
  EXPECT_EQ(other->GetSharedMaterials(), std::vector<engine::Material*>{b.get()});
}

TEST_F(Presentation, ObjectsGoOnEvenOrOddPartsAndASingleSpawnHidesOnce) {
  auto objectTemplate = GameObject::CreateTemplate("Spike");
  struct Case {
    BC::ChainUnitPartsSpawnObjectBehavior::SpawnType type;
    std::vector<size_t> parts;
  };
  // Parity goes by the zero-based part index, so on a five-part unit the even choice takes 0, 2
  // and 4, and the uneven one 1 and 3.
  const Case cases[] = {{BC::ChainUnitPartsSpawnObjectBehavior::SpawnType::EvenParts, {0, 2, 4}},
                        {BC::ChainUnitPartsSpawnObjectBehavior::SpawnType::UnevenParts, {1, 3}},
                        {BC::ChainUnitPartsSpawnObjectBehavior::SpawnType::EveryPart, {0, 1, 2, 3, 4}}};
  for (const Case& c : cases) {
    auto* asset = Asset<BC::ChainUnitPartsSpawnObjectBehavior>("Spikes");
    asset->objectPrefab = objectTemplate.get();
    asset->spawnType = c.type;
    asset->parentToPart = true;
    asset->despawnOnExit = true;
    // With repeating off, one spawn uses up this bound copy even though its objects are later
    // despawned.
    asset->canRepeat = false;
    // A fresh copy for each case is needed, because the previous one has already spent its single
    // spawn.
    auto behavior = Bound(asset, U(1));
    behavior->OnEnter();
    // Stops the test on a wrong count, since the loop below indexes the spawned list by the
    // expected size.
    ASSERT_EQ(behavior->SpawnedObjects().size(), c.parts.size());
    // The spawned list follows part order, so entry i belongs to the i-th expected part; the
    // parent is the part's rotator, not the part's own transform.
    for (size_t i = 0; i < c.parts.size(); ++i)
      EXPECT_EQ(behavior->SpawnedObjects()[i]->transform()->parent(), U(1)->UnitParts()[c.parts[i]]->Rotator());
    // The exit empties the list first, so finding it empty after the second entry proves that
    // nothing new was spawned.
    behavior->OnExit();
    EXPECT_TRUE(behavior->SpawnedObjects().empty());
    behavior->OnEnter();  // spawned once already
    EXPECT_TRUE(behavior->SpawnedObjects().empty());
  }
}

TEST_F(Presentation, PartEffectsComeFromTheLooksTableOrTheTemplateAndGoBackToThePool) {
  auto table = engine::DataAsset::Create<ChainUnitsVfxData>("Looks");
  auto look = engine::DataAsset::Create<engine::Mesh>("Look");
  // The parts' mesh is the key for the table lookup, so it has to be set before the behaviour
  // enters.
  U(1)->SetPartsMesh(look.get());
  auto* asset = Asset<BC::ChainUnitPartsSpawnVfxBehavior>("Vfx");
  asset->useVfxData = true;
  // This table has no entries. The lookup finds no effect, yet the behaviour still counts as
  // having spawned, so a missing look does not leave it pending.
  asset->vfxData = table.get();
  asset->despawnOnExit = true;
  auto unlisted = Bound(asset, U(1));
  unlisted->OnEnter();
  EXPECT_TRUE(unlisted->SpawnedVfx().empty());
  EXPECT_TRUE(unlisted->IsSpawned());

  auto looks = engine::DataAsset::Create<ChainUnitsVfxData>("Looks2");
  // One entry pairs the unit's mesh with the effect; the five-part unit then gets five copies of
  // it.
  looks->data = {{look.get(), vfx}};
  asset->vfxData = looks.get();
  // The asset was changed after the first copy was made, so a new copy is bound to pick up the
  // filled table.
  auto listed = Bound(asset, U(1));
  listed->OnEnter();
  ASSERT_EQ(listed->SpawnedVfx().size(), 5u);
  // The effect component sits on the template object, and the pool counts copies by that object,
  // not by the component.
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(vfxTemplate.get()), 5u);
  EXPECT_NEAR(listed->SpawnedVfx()[0]->transform()->position().z, U(1)->UnitParts()[0]->Rotator()->position().z, 1e-4f);
  listed->OnExit();
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(vfxTemplate.get()), 0u);

  auto* centre = Asset<B::ChainUnitSpawnVfxBehavior>("Centre");
  centre->vfxPrefab = vfx;
  // In this mode entering spawns nothing and the exit does, so the effect outlives the state that
  // made it.
  centre->workMode = B::WorkMode::OnExitState;
  centre->despawnOnExit = true;
  auto onExit = Bound(centre, U(2));
  onExit->OnEnter();
  EXPECT_TRUE(onExit->SpawnedVfx().empty());
  onExit->OnExit();
  ASSERT_EQ(onExit->SpawnedVfx().size(), 1u);
  // The single effect stands at the unit's centre point rather than at one of its parts.
  EXPECT_NEAR(onExit->SpawnedVfx()[0]->transform()->position().z, U(2)->GetCenterPoint()->position().z, 1e-4f);
  // Despawn-on-exit applies to the effect of the previous exit: one live, minus that one, plus the
  // new one leaves a count of 1.
  onExit->OnExit();  // the earlier effect goes back, a new one stays
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(vfxTemplate.get()), 1u);
}

TEST_F(Presentation, TheChainsEffectsSpreadOnePerPart) {
  auto* asset = Asset<B::ChainSpawnVfxBehavior>("ChainVfx");
  asset->vfxPrefab = vfx;
  asset->behaviorType = B::BehaviorType::SpreadFromUnit;
  asset->delay = 0.1f;
  asset->despawnOnExit = true;
  auto behavior = Bound(asset, U(2));
  behavior->OnEnter();
  // The origin is a middle, so its five parts get their effects at once, before any delay.
  EXPECT_EQ(behavior->LiveEffects(), 5u);
  // One second covers both outward steps of 0.1 s. Units 1 and 3 bring the count from 5 to 15,
  // then the head and the tail add one each, giving 17.
  world.RunSeconds(1.0);
  EXPECT_EQ(behavior->LiveEffects(), 17u);  // head and tail one part each, three units of five
  behavior->OnExit();
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(vfxTemplate.get()), 0u);

  asset->behaviorType = B::BehaviorType::UnitCenter;
  auto centres = Bound(asset, U(2));
  centres->OnEnter();
  // The same number as at the start of the spread, but reached differently: here it is one effect
  // for each of five units, with no time stepped.
  EXPECT_EQ(centres->LiveEffects(), 5u);
}

TEST_F(Presentation, TheChainEffectStepsSpawnAtACentreOrOncePerPart) {
  auto* asset = Asset<B::ChainSpawnVfxBehavior>("ChainVfxSteps");
  asset->vfxPrefab = vfx;
  auto behavior = Bound(asset, U(2));
  // Centre spawns are separate from the per-part bookkeeping: unit 0 gets a centre effect here and
  // can still receive its part effect below.
  behavior->SpawnAtCenter(*U(0));
  behavior->SpawnAtCenter(*U(3));
  EXPECT_EQ(behavior->LiveEffects(), 2u);
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(vfxTemplate.get()), 2u);

  // Per part: each part once, whichever unit asks again.
  struct Step {
    size_t unit;
    // What SpawnVfx returns: true when the call added effects, false when the unit's parts already
    // had theirs.
    bool spawned;
    size_t live;
  };
  // Starting from the two centre effects, unit 2 adds five for 7, and its repeat adds none. The
  // head makes 8 and the tail 9, and the tail's repeat leaves 9.
  for (const Step& s : {Step{2, true, 7}, Step{2, false, 7}, Step{0, true, 8}, Step{4, true, 9}, Step{4, false, 9}}) {
    EXPECT_EQ(behavior->SpawnVfx(*U(s.unit)), s.spawned) << s.unit;
    EXPECT_EQ(behavior->LiveEffects(), s.live) << s.unit;
  }
  // One call gives back the centre effects and the per-part effects alike, so the pool count drops
  // from 9 to 0.
  behavior->DespawnChainVfx();
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(vfxTemplate.get()), 0u);
}

TEST_F(Presentation, TheChainEffectSpreadsFromAGivenIndexOfTheChainsList) {
  auto* asset = Asset<B::ChainSpawnVfxBehavior>("ChainVfxFromIndex");
  asset->vfxPrefab = vfx;
  asset->delay = 0.1f;
  auto behavior = Bound(asset, U(2));
  // The start comes from the index argument, not from the bound unit: the copy is bound to unit 2,
  // yet the head is served first.
  const engine::RoutineHandle spread = behavior->SpawnVfxFromIndex(chain->Units(), 0);
  EXPECT_TRUE(spread);
  EXPECT_EQ(behavior->LiveEffects(), 1u) << "the head's one part at once";
  world.RunSeconds(0.05);
  EXPECT_EQ(behavior->LiveEffects(), 1u) << "the next unit waits for the delay";
  world.RunSeconds(1.0);
  // From index 0 the spread can only go one way, one unit for each delay: 1, 6, 11, 16, then 17
  // with the tail.
  EXPECT_EQ(behavior->LiveEffects(), 17u);
  // The handle tells a finished spread from one that merely has nothing left to add but still
  // runs.
  EXPECT_FALSE(engine::IsRunning(spread));

  // A list that is not a chain's own starts nothing.
  engine::Debug::ClearCapture();
  // The copy holds the same unit pointers in another vector, so the refusal depends on which list
  // object is passed, not on its contents.
  const std::vector<ChainUnit*> copy = chain->Units();
  auto other = Bound(asset, U(1));
  EXPECT_FALSE(other->SpawnVfxFromIndex(copy, 0));
  // An empty list is refused in the same way, even though index 0 would be out of its range.
  EXPECT_FALSE(other->SpawnVfxFromIndex({}, 0));
  EXPECT_EQ(other->LiveEffects(), 0u);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "not a chain's list"));
}

TEST_F(Presentation, TheChainMaterialSpreadsFromAGivenIndexAndReverts) {
  engine::MeshRenderer* second = Renderer(U(1), {a.get()});
  engine::MeshRenderer* third = Renderer(U(2), {b.get(), a.get()});
  engine::MeshRenderer* fifth = Renderer(U(4), {a.get()});
  auto* asset = Asset<BC::ChainSetMaterialsBehavior>("ChainFromIndex");
  asset->material = red.get();
  asset->delay = 0.1f;
  auto behavior = Bound(asset, U(0));
  // Bound to the head but started at index 2, so unit 2 changes at once and units 1 and 3 follow
  // after a delay.
  EXPECT_TRUE(behavior->ChangeMaterialsFromIndex(chain->Units(), 2));
  // As with the state-driven spread, only the first slot is replaced; the second keeps A.
  EXPECT_EQ(third->GetSharedMaterials(), (std::vector<engine::Material*>{red.get(), a.get()}));
  EXPECT_EQ(second->GetSharedMaterials(), std::vector<engine::Material*>{a.get()});
  // 0.15 s lies between the first step at 0.1 s and the second at 0.2 s, so unit 1 has changed by
  // now; the tail, two places from the start, needs the second step.
  world.RunSeconds(0.15);
  EXPECT_EQ(second->GetSharedMaterials(), std::vector<engine::Material*>{red.get()});
  world.RunSeconds(0.5);
  EXPECT_EQ(fifth->GetSharedMaterials(), std::vector<engine::Material*>{red.get()});
  // Called directly instead of through OnExit, because the asset was not set to revert on exit.
  // Each renderer returns to its own materials, not to a common one.
  behavior->RevertChainMaterial();
  EXPECT_EQ(third->GetSharedMaterials(), (std::vector<engine::Material*>{b.get(), a.get()}));
  EXPECT_EQ(second->GetSharedMaterials(), std::vector<engine::Material*>{a.get()});
  EXPECT_EQ(fifth->GetSharedMaterials(), std::vector<engine::Material*>{a.get()});

  engine::Debug::ClearCapture();
  const std::vector<ChainUnit*> copy = chain->Units();
  auto other = Bound(asset, U(0));
  EXPECT_FALSE(other->ChangeMaterialsFromIndex(copy, 0));
  // Waits for several delays, so a spread that had started in spite of the refusal would show up
  // on unit 2.
  world.RunSeconds(0.5);
  EXPECT_EQ(third->GetSharedMaterials(), (std::vector<engine::Material*>{b.get(), a.get()}));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "not a chain's list"));
}

TEST_F(Presentation, EmissionGrowsAsHealthFalls) {
  auto* asset = Asset<BC::ChainUnitHitVfxEmissionBehavior>("Smoke");
  asset->vfxPrefab = vfx;
  auto behavior = Bound(asset, U(1));
  // The rates fit 5 × (1 − value / maximum) with the health share held between 0 and 1. Health 5
  // of 10 gives 2.5, while 12 of 10 gives 0 and −1 of 10 gives 5 instead of leaving the range.
  const struct {
    float value, maximum, rate;
  } cases[] = {{10, 10, 0}, {5, 10, 2.5f}, {0, 10, 5}, {12, 10, 0}, {-1, 10, 5}};
  for (auto c : cases) EXPECT_FLOAT_EQ(behavior->EmissionFor(c.value, c.maximum), c.rate);
  behavior->OnEnter();
  ASSERT_EQ(behavior->SpawnedVfx().size(), 5u);
  const float full = HealthOf(U(1));
  // Removing half the health must reach the running effects without another call on the behaviour:
  // a share of 0.5 gives a rate of 2.5.
  U(1)->HealthProvider()->Remove(full / 2);
  EXPECT_NEAR(behavior->SpawnedVfx()[0]->emissionRateOverTime, 2.5f, 0.01f);
}

TEST_F(Presentation, ASecondHitCompletesTheFirstShakeAndAStruckHeadShakesItself) {
  auto* asset = Asset<BC::ChainUnitHitShakeBehavior>("Shake");
  asset->punchPreset.isPunchPositionEnabled = true;
  asset->punchPreset.punchPositionSettings.duration = 0.5f;
  // A hit on the head is passed on to the unit behind it, but with this source the head's own
  // graphics still react to being struck.
  asset->hitSource = BC::ChainUnitHitShakeBehavior::HitSource::Unit;
  // Releases the hold that SetUp took, using the same key.
  chain->EnableChain("level_controller");
  auto head = Bound(asset, U(0));
  head->OnEnter();
  engine::Transform* gfx = U(0)->UnitParts()[0]->Gfx();
  // The rest position is read before any shake, so later comparisons are against the true starting
  // point.
  const Vector3 rest = gfx->localPosition;
  HitPart(U(0), 1);
  EXPECT_TRUE(head->IsShaking());
  // Five frames end well inside the 0.5 s punch, so the graphics are caught away from rest.
  world.RunFrames(5);
  EXPECT_NE(gfx->localPosition, rest);
  // The second hit lands while the graphics are displaced. If the new shake took that displaced
  // position as its base, the exit would settle them there and not at rest.
  HitPart(U(0), 1);
  world.Step();
  head->OnExit();
  EXPECT_EQ(gfx->localPosition, rest) << "leaving completes the shake at rest";
  EXPECT_FALSE(head->IsShaking());
  // Outside the state a hit shakes nothing; entered again, a hit shakes once more.
  HitPart(U(0), 1);
  EXPECT_FALSE(head->IsShaking());
  head->OnEnter();
  head->OnEnter();  // entered twice: still one handler
  // One exit has to undo both entries; the position check after it confirms that no shake is left
  // holding the graphics off rest.
  HitPart(U(0), 1);
  EXPECT_TRUE(head->IsShaking());
  head->OnExit();
  EXPECT_EQ(gfx->localPosition, rest);
}

TEST_F(Presentation, EnablingALoopEffectTwiceLeavesOneTween) {
  GameObject* piece = GameObject::Create("Piece");
  // A start away from the origin separates a return to the starting position from a plain reset to
  // zero.
  piece->transform()->localPosition = {0, 1, 0};
  auto* effect = piece->AddComponent<LoopMoveEffect>();
  // Completing a tween then puts the piece back at its start, so the tween that replaces it begins
  // from there and drift does not build up.
  effect->movePreset.isResetValuesOnCompleted = true;
  effect->Enable();
  world.RunFrames(3);
  // The saved handle still refers to the first tween after the effect has moved on to another,
  // which lets the test ask whether it ended.
  const tween::Tween first = effect->AnimationTween();
  effect->Enable();
  EXPECT_FALSE(first.IsActive()) << "the first tween was completed and replaced";
  EXPECT_TRUE(effect->AnimationTween().IsActive());
  effect->Disable();
  EXPECT_EQ(piece->transform()->localPosition, (Vector3{0, 1, 0}));
}

/// The health-label and damage-number layers, shown, over a main camera.
struct Labels : Presentation {
  using HealthUI = Core::Characters::Interactions::Damageable::UI::HealthDisplayUIProvider;
  using DamageUI = Core::Characters::Interactions::Damageable::UI::DamageDisplayUIProvider;
  std::unique_ptr<GameObject> labelModel = GameObject::CreateTemplate("Label");
  std::unique_ptr<GameObject> labelsModel = GameObject::CreateTemplate("Labels");
  std::unique_ptr<GameObject> numberModel = GameObject::CreateTemplate("Number");
  std::unique_ptr<GameObject> numbersModel = GameObject::CreateTemplate("Numbers");
  std::unique_ptr<HealthUI> healthUI = engine::DataAsset::Create<HealthUI>("HealthDisplayUIProvider");
  std::unique_ptr<DamageUI> damageUI = engine::DataAsset::Create<DamageUI>("DamageDisplayUIProvider");
  // Points at the display component on the layer's template, which labelsModel owns.
  UIHealthDisplay* labels = nullptr;

  void SetUp() override {
    Presentation::SetUp();
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->transform()->SetPosition({0, 0, -10});
    auto* label = labelModel->AddComponent<UIHealthView>();
    label->healthText = GameObject::Create("Text", labelModel->transform())->AddComponent<engine::Text>();
    labels = labelsModel->AddComponent<UIHealthDisplay>();
    labels->viewPrefab = label;
    labels->viewsParent = GameObject::Create("Views", labelsModel->transform())->transform();
    // The prefab has to be assigned before the provider wakes and the layer is shown; the damage
    // provider below follows the same order.
    healthUI->healthDisplayPrefab = labels;
    healthUI->ManualAwake();
    HealthUI::Show();
    auto* number = numberModel->AddComponent<UIDamageView>();
    number->valueText = GameObject::Create("Text", numberModel->transform())->AddComponent<engine::Text>();
    number->icon = GameObject::Create("Icon", numberModel->transform())->AddComponent<engine::Image>();
    GameObject* content = GameObject::Create("Content", numberModel->transform());  // drifts in, then hides
    number->content = content->AddComponent<engine::CanvasGroup>();
    content->AddComponent<Features::SimpleAnimation::SimpleAnimationOnEnableHelper>();
    number->moveAnimation = content->AddComponent<Features::SimpleAnimation::OnEnableMoveAnimation>();
    auto* numbers = numbersModel->AddComponent<UIDamageDisplay>();
    numbers->viewsParent = GameObject::Create("Views", numbersModel->transform())->transform();
    numbers->damageViewPrefab = number;
    damageUI->damageDisplayPrefab = numbers;
    damageUI->ManualAwake();
    DamageUI::Show();
    effects->data.push_back({});  // plain numbers
    effects->OnServiceCreated();
  }
  void TearDown() override {
    // Instance is static while the providers die with the fixture, so it is cleared to keep a
    // later test from reaching a destroyed provider.
    HealthUI::Instance = nullptr;
    DamageUI::Instance = nullptr;
    // The pool is shared between tests and holds copies made from this fixture's templates, so it
    // is emptied before those templates go.
    pool::ObjectPool::Clear();
  }
  std::unique_ptr<Core::Characters::Combat::Damage::AllDamageEffectsData> effects =
      engine::DataAsset::Create<Core::Characters::Combat::Damage::AllDamageEffectsData>("AllDamageEffectsData");
  // Labels are looked up by the unit's health provider; the result is null when the unit has no
  // label.
  UIHealthView* LabelOf(ChainUnit* unit) const { return HealthUI::Display()->ViewOf(unit->HealthProvider()); }
  // Counts live copies of the number template, so a number that has finished and gone back to the
  // pool no longer counts.
  size_t NumbersShown() const { return pool::ObjectPool::SpawnedCount(numberModel.get()); }
};

TEST_F(Labels, AHealthLabelShowsForUnitsWithAHealthStatAndHidesAgain) {
  auto* show = Asset<BC::ChainUnitShowHealthBehavior>("ShowHealth");
  show->textColor = engine::Color::red;
  auto* hide = Asset<BC::ChainUnitHideHealthBehavior>("HideHealth");
  auto shown = Bound(show, U(2));
  shown->OnEnter();
  ASSERT_NE(LabelOf(U(2)), nullptr);
  EXPECT_EQ(LabelOf(U(2))->healthText->color, engine::Color::red);
  EXPECT_EQ(LabelOf(U(1)), nullptr) << "only the unit whose state shows it";
  EXPECT_TRUE(shown->CanExit());
  auto hidden = Bound(hide, U(2));
  hidden->OnEnter();
  world.RunSeconds(2);  // the label's hide plays out
  EXPECT_EQ(LabelOf(U(2)), nullptr);

  // Without a Health stat in its stats, neither behaviour touches the layer.
  U(3)->SetStats(std::shared_ptr<Core::Stats::IStatsProvider>(engine::DataAsset::Create<Core::Stats::StatsConfig>("NoHealth").release()));
  // The stats were swapped for an empty configuration before binding, so this copy finds a unit
  // that lacks the Health stat.
  auto noStat = Bound(show, U(3));
  noStat->OnEnter();
  EXPECT_EQ(LabelOf(U(3)), nullptr);
  // Adds a label directly, past the show behaviour, so that the hide behaviour has something it
  // could wrongly remove.
  HealthUI::Add(U(3)->HealthProvider(), U(3)->GetCenterPoint(), {}, engine::Color::white);
  Bound(hide, U(3))->OnEnter();
  // The same wait that was long enough for unit 2's label to vanish, so a hide started here would
  // have finished too.
  world.RunSeconds(2);
  EXPECT_NE(LabelOf(U(3)), nullptr);
}

TEST_F(Labels, DamageNumbersShowForTheDamageAUnitTakesWhileCurrent) {
  auto* asset = Asset<BC::ChainUnitShowDamageBehavior>("ShowDamage");
  auto head = Bound(asset, U(0));
  auto second = Bound(asset, U(1));
  head->OnEnter();
  second->OnEnter();
  // Both units are in the state, but only unit 1 takes the damage, so one number appears and not
  // two.
  HitPart(U(0), 3);  // the chain passes a hit on its head to the unit behind it
  ASSERT_EQ(NumbersShown(), 1u);
  // Lets the number play out and return to the pool, so the later zero cannot be confused with a
  // leftover.
  world.RunSeconds(3);
  EXPECT_EQ(NumbersShown(), 0u);
  second->OnExit();
  // The head's behaviour is still entered here, so the zero also shows that it does not report
  // damage taken by another unit.
  HitPart(U(1), 1);
  EXPECT_EQ(NumbersShown(), 0u) << "no numbers once the state is left";
  head->OnExit();
}

}  // namespace
