/*
 * Builds the object graph a chain needs in a test and drives it. SetUp prepares the services, the
 * random seed and the path, then BuildTemplates turns state graphs into unit and part templates
 * and puts them in the catalogue. A test then describes a chain with Config and hands it to Build,
 * which goes through Stage for the health balance before a factory creates the chain. FeedUntil
 * steps frames until enough units have joined, and HitPart, HealthOf and DistanceOf act on or read
 * the result. States, templates and the catalogue refer to each other by raw pointer, so the
 * fixture's own lists must keep them alive.
 */
#pragma once
// A small chain world: a straight 60-unit spline along +z, unit and part templates for the head,
// the tail, plain, Armored and Explosive units with working state graphs, a controller template
// with its movement and shape effects, and the catalogue that publishes them. Frames are stepped
// at a fixed 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/interactions/DamageData.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/MeshHolder.h"
#include "core/states/StateParts.h"
#include "gameplay/balance/BalanceConfig.h"
#include "gameplay/balance/HealthBalanceCalculator.h"
#include "gameplay/chains/AllUnitsTypesData.h"
#include "gameplay/chains/ChainSplineHelper.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/chains/ChainUnitEndPart.h"
#include "gameplay/chains/ChainUnitStartPart.h"
#include "gameplay/chains/ChainUnitsConfig.h"
#include "gameplay/chains/ChainUnitsController.h"
#include "gameplay/chains/ChainUnitsFactory.h"
#include "gameplay/chains/ChainUnitsSplineMovement.h"
#include "gameplay/chains/UnitArmor.h"
#include "gameplay/chains/effects/ChainTailEffect.h"
#include "gameplay/chains/effects/ChainTiltEffect.h"
#include "gameplay/chains/effects/ChainWaveEffect.h"
#include "gameplay/states/UnitDeathCondition.h"
#include "gameplay/states/UnitDisabledCondition.h"
#include "gameplay/states/UnitEnabledCondition.h"
#include "gameplay/states/UnitNoHealthCondition.h"
#include "gameplay/states/UnitStateMachine.h"
#include "gameplay/states/behaviors/ChainUnitArmorBehavior.h"
#include "gameplay/states/behaviors/ChainUnitDestroyArmorBehavior.h"
#include "gameplay/states/behaviors/ChainUnitDestroyConnectedUnitsBehavior.h"
#include "gameplay/states/behaviors/ChainUnitHitBehavior.h"
#include "gameplay/states/behaviors/ChainUnitNoArmorBehavior.h"
#include "gameplay/states/behaviors/ChainUnitPartsHitBehavior.h"
#include "gameplay/states/behaviors/ChainUnitSetInactiveAllParts.h"
#include "gameplay/states/behaviors/UnitInvokeDeathBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/spline/Spline.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace chains_test {

namespace B = Core::Characters::States::Behaviors;
namespace BC = Core::Characters::States::Behaviors::Combat;
namespace C = Core::Characters::States::Conditions;
using Core::Characters::Interactions::Damageable::DamageData;
using Core::Characters::Interactions::Damageable::DamageEffect;
using Core::Characters::Interactions::Damageable::DamageEffectType;
using Core::Characters::Interactions::Damageable::Health;
using Core::Interactions::Damageable::Damageable;
using Core::States::StateData;
using engine::GameObject;
using engine::Vector3;

// Members are destroyed in reverse order of declaration, so the factories go first, then the level
// configuration whose stage they were given, then the catalogue, and the templates and assets
// last. Keep that order when adding a member that points at another.
struct ChainFixture : LevelsFixture {
  // Owns every asset made through Asset. The vector may reallocate as it grows, but only the
  // unique_ptrs move, so raw pointers handed out earlier stay valid.
  std::vector<std::unique_ptr<engine::DataAsset>> assets;
  std::vector<std::unique_ptr<GameObject>> templates;
  std::unique_ptr<AllUnitsTypesData> catalogueOfUnits = engine::DataAsset::Create<AllUnitsTypesData>("AllUnitsTypesData");
  std::unique_ptr<BalanceConfig> balance = engine::DataAsset::Create<BalanceConfig>("BalanceConfig");
  std::unique_ptr<LevelConfig> levelConfig = engine::DataAsset::Create<LevelConfig>("LevelConfig");
  spline::Spline* path = nullptr;
  ChainUnitsController* controllerTemplate = nullptr;

  void SetUp() override {
    LevelsFixture::SetUp();
    Catalogue({1});
    Boot(1, 0);
    // The flag is set before OnServiceCreated so that the call already works with it.
    balance->isOverwriteDataFromRemote = false;
    balance->OnServiceCreated();
    // A fixed seed gives each test the same sequence of random draws.
    engine::Random::InitState(7);
    path = GameObject::Create("Path")->AddComponent<spline::Spline>();
    // The points lie on the z axis from the origin, so a part's z is also its distance along the
    // path. The tests lean on this when they place parts by z and then compare distances.
    path->SetPoints({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {0, 0, 60}});
    BuildTemplates();
  }

  template <class T>
  T* Asset(const std::string& name) {
    // The raw pointer is taken before the move, because the local unique_ptr is null afterwards.
    auto a = engine::DataAsset::Create<T>(name);
    T* raw = a.get();
    assets.push_back(std::move(a));
    return raw;
  }

  // --- state graphs ---------------------------------------------------------------------------
  template <class T>
  T* Behavior() {
    // Each call makes a new instance, so two states or two graphs never share one behaviour object
    // and its settings.
    return Asset<T>(std::string(T::TypeName));
  }
  template <class T>
  Core::States::StateCondition* Cond() {
    return Asset<T>(std::string(T::TypeName));
  }
  StateData* State(const std::string& name, std::vector<Core::States::StateBehavior*> behaviors) {
    StateData* s = Asset<StateData>(name);
    s->behaviors = std::move(behaviors);
    return s;
  }
  // Adds a transition guarded by a single condition. Two ways to the same state are written as two
  // calls, as with death and lack of health in PlainGraph.
  static void Go(StateData* from, StateData* to, Core::States::StateCondition* condition) {
    from->transitions.emplace_back(to, std::vector<Core::States::StateCondition*>{condition});
  }
  // With false, running out of health leaves the next step to the graph's own transitions; with
  // true the hit may bring on the death itself.
  BC::ChainUnitHitBehavior* Hit(bool canInvokeDeath) {
    auto* h = Behavior<BC::ChainUnitHitBehavior>();
    h->canInvokeDeath = canInvokeDeath;
    return h;
  }
  /// The dead state every graph ends in.
  StateData* DeadState() { return State("Dead", {Behavior<B::ChainUnitSetInactiveAllParts>()}); }

  /// Waiting -> Alive (hit path) -> Dead; back to Waiting while disabled.
  std::vector<StateData*> PlainGraph(bool takesDamage) {
    StateData* waiting = State("Waiting", {});
    std::vector<Core::States::StateBehavior*> alive{Behavior<BC::ChainUnitPartsHitBehavior>()};
    // The head and the tail pass false: they get no hit behaviour here and no health transition
    // below, so only the death condition takes them to Dead.
    if (takesDamage) alive.push_back(Hit(true));
    StateData* aliveState = State("Alive", alive);
    StateData* dead = DeadState();
    Go(waiting, aliveState, Cond<C::UnitEnabledCondition>());
    Go(aliveState, dead, Cond<C::UnitDeathCondition>());
    if (takesDamage) Go(aliveState, dead, Cond<C::UnitNoHealthCondition>());
    // The way back to Waiting lets a disabled unit be enabled again and start over. ArmoredGraph
    // and ExplosiveGraph have no such way back.
    Go(aliveState, waiting, Cond<C::UnitDisabledCondition>());
    return {waiting, aliveState, dead};
  }
  /// Waiting -> Armor (the health holds the armour) -> Health -> Dead.
  std::vector<StateData*> ArmoredGraph() {
    StateData* waiting = State("Waiting", {});
    // Hit(false) matters here: the first time the health is used up it stands for the armour, and
    // the unit must go on to Health instead of dying.
    StateData* armor = State("Armor", {Behavior<BC::ChainUnitPartsHitBehavior>(), Behavior<BC::ChainUnitArmorBehavior>(), Hit(false)});
    StateData* health = State("Health", {Behavior<BC::ChainUnitPartsHitBehavior>(), Behavior<BC::ChainUnitDestroyArmorBehavior>(),
                                         Behavior<BC::ChainUnitNoArmorBehavior>(), Hit(true)});
    StateData* dead = DeadState();
    Go(waiting, armor, Cond<C::UnitEnabledCondition>());
    // The same condition type is used twice in this graph: here it ends the armour, and from
    // Health it ends the unit.
    Go(armor, health, Cond<C::UnitNoHealthCondition>());
    Go(health, dead, Cond<C::UnitDeathCondition>());
    Go(health, dead, Cond<C::UnitNoHealthCondition>());
    return {waiting, armor, health, dead};
  }
  /// Waiting -> Alive (no death of its own) -> Explode (neighbours, then its death) -> Dead.
  std::vector<StateData*> ExplosiveGraph() {
    StateData* waiting = State("Waiting", {});
    StateData* alive = State("Alive", {Behavior<BC::ChainUnitPartsHitBehavior>(), Hit(false)});
    // The behaviours are listed with the neighbours first and the unit's own death second, since
    // that death is what satisfies the condition leading out of this state.
    StateData* explode = State("Explode", {Behavior<BC::ChainUnitDestroyConnectedUnitsBehavior>(),
                                           Behavior<BC::UnitInvokeDeathBehavior>()});
    StateData* dead = DeadState();
    Go(waiting, alive, Cond<C::UnitEnabledCondition>());
    Go(alive, explode, Cond<C::UnitNoHealthCondition>());
    Go(explode, dead, Cond<C::UnitDeathCondition>());
    // A unit that gets disabled while exploding also ends in Dead, so it does not stay in Explode
    // waiting for a death.
    Go(explode, dead, Cond<C::UnitDisabledCondition>());
    return {waiting, alive, explode, dead};
  }

  // --- templates ------------------------------------------------------------------------------
  template <class P>
  P* PartTemplate(const std::string& name, float length, bool withArmor = false) {
    // Builds a root with Bounds, Center and Rotator as children. The part's references point into
    // this same hierarchy, so a new child that the part needs must be created under the root and
    // assigned here.
    auto root = GameObject::CreateTemplate(name);
    auto* part = root->AddComponent<P>();
    GameObject* bounds = GameObject::Create("Bounds", root->transform());
    // The part's length is carried by the z scale of its bounds, so a length of 2 gives a scale of
    // {1, 1, 2}.
    bounds->transform()->localScale = {1, 1, length};
    GameObject* center = GameObject::Create("Center", root->transform());
    GameObject* rotator = GameObject::Create("Rotator", root->transform());
    // The armour hangs below the rotator, which is also the part's gfx, so it turns together with
    // the visible body.
    if (withArmor) GameObject::Create("Armor", rotator->transform())->AddComponent<UnitArmor>();
    part->bounds = bounds->transform();
    part->centerPoint = center->transform();
    part->rotator = rotator->transform();
    part->gfx = rotator->transform();
    part->damageable = root->AddComponent<Damageable>();
    part->meshHolder = root->AddComponent<Core::Characters::Meshes::MeshHolder>();
    // Only ownership moves into the list; the object stays where it is, so the returned part
    // pointer remains good.
    templates.push_back(std::move(root));
    return part;
  }
  ChainUnit* UnitTemplate(const std::string& name, std::vector<StateData*> graph, float templateHealth = 1.0f) {
    auto root = GameObject::CreateTemplate(name);
    auto* unit = root->AddComponent<ChainUnit>();
    auto* machine = root->AddComponent<Core::Characters::States::UnitStateMachine>();
    // The first state of the graph is the start state. It must be read before the next line moves
    // the vector away.
    machine->startState = graph.front();
    machine->statesData = std::move(graph);
    unit->stateMachine = machine;
    unit->damageable = root->AddComponent<Damageable>();
    unit->health = root->AddComponent<Health>();
    unit->health->SetMaxValue(templateHealth);
    // Value and maximum are equal, so the template starts at full health.
    unit->health->SetValue(templateHealth);
    unit->meshHolder = root->AddComponent<Core::Characters::Meshes::MeshHolder>();
    templates.push_back(std::move(root));
    return unit;
  }
  void BuildTemplates() {
    // Each entry calls its graph function anew, so no two unit types share states. The head and
    // the tail get 10 health, the others the default of 1.
    catalogueOfUnits->chainUnitsData = {
        {ChainUnitType::Start, UnitTemplate("Head", PlainGraph(false), 10)},
        {ChainUnitType::End, UnitTemplate("Tail", PlainGraph(false), 10)},
        {ChainUnitType::Middle, UnitTemplate("Middle", PlainGraph(true))},
        {ChainUnitType::Armored, UnitTemplate("Armored", ArmoredGraph())},
        {ChainUnitType::Explosive, UnitTemplate("Explosive", ExplosiveGraph())},
    };
    // Needs an entry for each type in the unit list above. Only the Armored part asks for the
    // armour child.
    catalogueOfUnits->chainUnitsPartData = {
        {ChainUnitType::Start, PartTemplate<ChainUnitStartPart>("HeadPart", 1.0f)},
        {ChainUnitType::End, PartTemplate<ChainUnitEndPart>("TailPart", 1.0f)},
        {ChainUnitType::Middle, PartTemplate<ChainUnitPart>("MiddlePart", 1.0f)},
        {ChainUnitType::Armored, PartTemplate<ChainUnitPart>("ArmoredPart", 1.0f, true)},
        {ChainUnitType::Explosive, PartTemplate<ChainUnitPart>("ExplosivePart", 1.0f)},
    };
    auto root = GameObject::CreateTemplate("Chain");
    controllerTemplate = root->AddComponent<ChainUnitsController>();
    controllerTemplate->splineMovement = root->AddComponent<ChainUnitsSplineMovement>();
    // The tail effect is not in this list: it has a field of its own on the controller, set on the
    // next line.
    controllerTemplate->chainEffects = {root->AddComponent<ChainTiltEffect>(), root->AddComponent<ChainWaveEffect>()};
    controllerTemplate->tailEffect = root->AddComponent<ChainTailEffect>();
    templates.push_back(std::move(root));
    catalogueOfUnits->chainUnitControllerPrefab = controllerTemplate;
    // Comes last, when the units, the parts and the controller prefab are all in place.
    catalogueOfUnits->OnServiceCreated();
  }

  // --- chains ---------------------------------------------------------------------------------
  /// A configuration of `count` Middle units of one part each (or the given types).
  ChainUnitsConfig* Config(std::vector<ChainUnitType> types, int partsEach = 1) {
    // The number of assets so far makes the name unique, as the list only grows.
    auto* config = Asset<ChainUnitsConfig>("Chain" + std::to_string(assets.size()));
    // One preset is added per entry, so Middles(3) gives three presets, and an empty list gives a
    // chain with no units of its own.
    for (ChainUnitType t : types) config->presets.push_back({0, t, partsEach, 0, 1.0f, 0});
    config->Validate();
    return config;
  }
  static std::vector<ChainUnitType> Middles(int count) { return std::vector<ChainUnitType>(static_cast<size_t>(count), ChainUnitType::Middle); }

  /// The stage holding one chain of `config`, prepared for the balance.
  LevelStageData& Stage(ChainUnitsConfig* config) {
    // Replaces whatever stage an earlier call left, so the returned reference serves one
    // configuration at a time.
    levelConfig->levelStages = {LevelStageData{}};
    LevelStageData& stage = levelConfig->levelStages.front();
    ChainUnitData data;
    data.unit = config;
    stage.unitsData = {data};
    // Must run before a factory creates units from this stage, which is why Build calls Stage
    // first.
    HealthBalanceCalculator::Construct(path, &stage);
    return stage;
  }
  /// A chain built by a factory on the path (the factory is kept by the fixture).
  ChainUnitsController* Build(ChainUnitsConfig* config) {
    LevelStageData& stage = Stage(config);
    factories.push_back(std::make_unique<ChainUnitsFactory>(path, &stage));
    return factories.back()->Create(*config);
  }
  /// Steps until the chain holds `count` units (head and tail included).
  void FeedUntil(ChainUnitsController* chain, size_t count, int maxFrames = 20000) {
    // ASSERT_TRUE leaves only this helper, so after a timeout the calling test still goes on. The
    // default limit of 20000 frames is about 333 seconds of game time.
    ASSERT_TRUE(world.RunUntil([&] { return chain->Units().size() >= count; }, maxFrames)) << chain->Units().size();
  }
  float DistanceOf(engine::Transform* t) const { return ChainSplineHelper::GetDistanceOnPath(*path, t->position()); }
  // Strikes the first part's damageable and not the unit's, so the damage takes the path from part
  // to unit that the part hit behaviour provides. The unit must have at least one part.
  static void HitPart(ChainUnit* unit, float damage, std::vector<DamageEffect> effects = {}) {
    DamageData data(nullptr, damage);
    data.damageEffects = std::move(effects);
    unit->UnitParts().front()->damageable->HandleDamage(data);
  }
  static float HealthOf(ChainUnit* unit) { return unit->HealthProvider()->Value(); }

  std::vector<std::unique_ptr<ChainUnitsFactory>> factories;
};

}  // namespace chains_test
