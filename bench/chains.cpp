// What crawling chains cost per frame: 4 chains of 40 units of 2 parts (about 320 parts) moving
// along their splines with their tilt, wave and tail shapes and their units' state machines
// ticking. Counters: microseconds per frame and heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/MeshHolder.h"
#include "gameplay/GameplayLibrary.h"
#include "gameplay/chains/AllUnitsTypesData.h"
#include "gameplay/chains/ChainUnitBuilder.h"
#include "gameplay/chains/ChainUnitPart.h"
#include "gameplay/chains/ChainUnitsConfig.h"
#include "gameplay/chains/ChainUnitsController.h"
#include "gameplay/chains/effects/ChainTailEffect.h"
#include "gameplay/chains/effects/ChainTiltEffect.h"
#include "gameplay/chains/effects/ChainWaveEffect.h"
#include "gameplay/states/UnitStateMachine.h"
#include "gameplay/states/behaviors/ChainUnitHitBehavior.h"
#include "gameplay/states/behaviors/ChainUnitPartsHitBehavior.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/spline/Spline.h"

using namespace engine;

namespace {

// Measures the frame cost of chains built from hand-made templates. Templates fills a catalogue
// with one unit, one part and one controller template. BM_CrawlingChains then creates a spline per
// chain, instantiates the controller under it, lays the parts out by distance and enables
// movement. Templates has to be built before the chains, because the controller prefab is fetched
// through a static call that is not handed the catalogue. After a warm-up, each benchmark
// iteration is exactly one world step.
struct Templates {
  // Owns the template objects, while the catalogue entries refer to them by raw pointer. Members
  // are destroyed in reverse order, so the catalogue goes first and never outlives what it points
  // to.
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<std::unique_ptr<DataAsset>> assets;
  std::unique_ptr<AllUnitsTypesData> catalogue = DataAsset::Create<AllUnitsTypesData>("AllUnitsTypesData");

  ChainUnitPart* Part() {
    auto root = GameObject::CreateTemplate("Part");
    auto* part = root->AddComponent<ChainUnitPart>();
    GameObject* bounds = GameObject::Create("Bounds", root->transform());
    bounds->transform()->localScale = {1, 1, 1};
    part->bounds = bounds->transform();
    part->centerPoint = GameObject::Create("Center", root->transform())->transform();
    part->rotator = GameObject::Create("Rotator", root->transform())->transform();
    part->damageable = root->AddComponent<Core::Interactions::Damageable::Damageable>();
    part->meshHolder = root->AddComponent<Core::Characters::Meshes::MeshHolder>();
    // Moving the unique_ptr does not move the object itself, so the part pointer returned below
    // stays valid for as long as this list keeps its root.
    objects.push_back(std::move(root));
    return part;
  }
  ChainUnit* Unit() {
    // Released at once and handed to assets on the next line, which owns it through the base type
    // while the typed raw pointer stays usable here.
    auto* alive = DataAsset::Create<Core::States::StateData>("Alive").release();
    assets.emplace_back(alive);
    auto* partsHit = DataAsset::Create<Core::Characters::States::Behaviors::Combat::ChainUnitPartsHitBehavior>("PartsHit").release();
    auto* hit = DataAsset::Create<Core::Characters::States::Behaviors::Combat::ChainUnitHitBehavior>("Hit").release();
    assets.emplace_back(partsHit);
    assets.emplace_back(hit);
    alive->behaviors = {partsHit, hit};
    auto root = GameObject::CreateTemplate("Unit");
    auto* unit = root->AddComponent<ChainUnit>();
    auto* machine = root->AddComponent<Core::Characters::States::UnitStateMachine>();
    machine->startState = alive;
    // The only state listed is also the start state, so both hit behaviors belong to the state the
    // machine begins in.
    machine->statesData = {alive};
    unit->stateMachine = machine;
    unit->damageable = root->AddComponent<Core::Interactions::Damageable::Damageable>();
    unit->health = root->AddComponent<Core::Characters::Interactions::Damageable::Health>();
    unit->meshHolder = root->AddComponent<Core::Characters::Meshes::MeshHolder>();
    objects.push_back(std::move(root));
    return unit;
  }
  Templates() {
    ChainUnit* unit = Unit();
    ChainUnitPart* part = Part();
    // All three types share the same two templates, so a Start unit differs from a Middle one only
    // by its type, not by its prefab.
    for (ChainUnitType t : {ChainUnitType::Start, ChainUnitType::End, ChainUnitType::Middle}) {
      catalogue->chainUnitsData.push_back({t, unit});
      catalogue->chainUnitsPartData.push_back({t, part});
    }
    auto root = GameObject::CreateTemplate("Chain");
    auto* controller = root->AddComponent<ChainUnitsController>();
    controller->splineMovement = root->AddComponent<ChainUnitsSplineMovement>();
    controller->chainEffects = {root->AddComponent<ChainTiltEffect>(), root->AddComponent<ChainWaveEffect>()};
    controller->tailEffect = root->AddComponent<ChainTailEffect>();
    objects.push_back(std::move(root));
    catalogue->chainUnitControllerPrefab = controller;
    // Called by hand, and last, so that the catalogue already holds its lists and the controller
    // prefab.
    catalogue->OnServiceCreated();
  }
};

/// A wandering open track of 50 control points 4 units apart (200 units long, a little longer
/// than the stage splines, whose points stand farther apart).
spline::Spline* Track(float xOffset) {
  auto* s = GameObject::Create("Track")->AddComponent<spline::Spline>();
  std::vector<Vector3> points;
  for (int i = 0; i < 50; ++i) {
    const float a = static_cast<float>(i) * 0.4f;
    // Points run from z = 0 to z = 196 (i = 49) and sway up to 4 units to either side of xOffset.
    points.emplace_back(xOffset + 4 * std::sin(a), 0, static_cast<float>(i) * 4.0f);
  }
  s->SetPoints(points);
  return s;
}

void BM_CrawlingChains(benchmark::State& state) {
  GameplayLibrary::Register();
  Debug::SetConsoleEnabled(false);
  TestWorld world;
  Templates templates;
  const int chains = static_cast<int>(state.range(0));
  const int unitsPerChain = static_cast<int>(state.range(1));
  // One config serves every chain. The controllers get a raw pointer, so it has to live through
  // all the steps below.
  auto config = DataAsset::Create<ChainUnitsConfig>("Chain");
  const AnimationCurve curve = AnimationCurve::Constant(0, 1, 1);
  ChainUnitBuilder builder;
  for (int c = 0; c < chains; ++c) {
    // With tracks 40 apart and a sway of 4 each way, control points of neighbouring tracks stay at
    // least 32 apart in x.
    spline::Spline* track = Track(static_cast<float>(c) * 40.0f);
    ChainUnitsController* controller = Instantiate(AllUnitsTypesData::GetChainUnitControllerPrefab(), track->transform());
    controller->Initialize(track, config.get(), curve);
    // Laid out along the track at once, back to front, so the frames measured are steady ones.
    std::vector<ChainUnit*> units;
    for (int u = 0; u < unitsPerChain; ++u) {
      // The first test wins, so a chain of a single unit would be a Start and have no End.
      const ChainUnitType type = u == 0 ? ChainUnitType::Start : (u == unitsPerChain - 1 ? ChainUnitType::End : ChainUnitType::Middle);
      units.push_back(builder.Create(type, controller->transform()).AddUnitParts(2).AddHealth(100).Get());
    }
    // For 40 units this starts at 90, and the 80 parts take 90, 89 and so on down to 11. The Start
    // unit is therefore farthest along the track.
    float distance = static_cast<float>(unitsPerChain) * 2.0f + 10.0f;
    for (ChainUnit* unit : units) {
      for (ChainUnitPart* part : unit->UnitParts()) {
        // Travel turns a distance from the start into a spline position, which spaces the parts by
        // length along the curve.
        part->transform()->SetPosition(track->EvaluatePosition(track->Travel(0.0, distance)));
        distance -= 1.0f;
      }
      controller->AddUnit(*unit);
    }
    controller->EnableMovement();
  }
  world.RunFrames(240);  // the tail's scaling settles, the waves run
  const long before = bench::allocations.load();
  for (auto _ : state) world.Step();
  state.counters["allocs/frame"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
  // The 2 repeats the AddUnitParts argument above and must change with it: 4 * 40 * 2 = 320.
  state.counters["parts"] = static_cast<double>(chains * unitsPerChain * 2);
}
// Arguments are chains, then units per chain. The chains keep crawling during the run, so a fixed
// iteration count makes both cases cover the same number of frames.
BENCHMARK(BM_CrawlingChains)->Args({4, 40})->Args({1, 40})->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
