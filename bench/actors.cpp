// What 100 actors in their state machines cost per frame: each has a ranged weapon, an animator
// with an attack clip carrying the three attack events, and the player's graph (idle, attack when
// the weapon can attack, back to idle once the clip has ended). Their bullets fly straight and
// return to the pool after 1 s. Counters: attacks per frame, heap allocations per steady-state
// frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "combat/CombatLibrary.h"
#include "combat/actors/ActorStateMachine.h"
#include "combat/actors/IActor.h"
#include "combat/actors/behaviors/ArmedIdleBehavior.h"
#include "combat/actors/behaviors/RangeNonTargetAutoAttackBehavior.h"
#include "combat/actors/conditions/WeaponCanAttackCondition.h"
#include "combat/animations/AnimationPlayer.h"
#include "combat/animations/AnimatorStateReporter.h"
#include "combat/animations/CombatAnimationEventsReporter.h"
#include "combat/animations/IAnimationEventsOwner.h"
#include "combat/animations/IAnimatorOwner.h"
#include "combat/stats/IStatsOwner.h"
#include "combat/stats/Stat.h"
#include "combat/stats/StatsConfig.h"
#include "combat/weapons/IWeaponOwner.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/ProjectileAutoDespawnAttribute.h"
#include "combat/weapons/ProjectileLineForceAttribute.h"
#include "combat/weapons/ProjectilesSpawnHelper.h"
#include "combat/weapons/RangeWeapon.h"
#include "combat/weapons/WeaponData.h"
#include "combat/weapons/WeaponHolder.h"
#include "combat/weapons/WeaponSlot.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/pool/ObjectPool.h"

namespace {

using namespace Core::Weapons;
using Core::States::StateData;
using Core::Stats::Stat;
using Core::Stats::StatsConfig;
using Core::Stats::StatType;
using engine::GameObject;

constexpr int kActors = 100;

// One component that answers every interface the state machine, the weapon holder and the
// animations ask an actor for. It does little itself: each accessor hands out a component that
// Crowd built and stored in the fields below, so those must be filled in before the actor is used.
class BenchActor : public engine::Behaviour,
                   public Core::Characters::IActor,
                   public Core::Stats::IStatsOwner,
                   public IWeaponOwner,
                   public Core::Animations::IAnimatorOwner,
                   public Core::Animations::IAnimationEventsOwner {
 public:
  // Owned by the actor, while the other fields point at components of the scene. The holder is
  // initialized with the raw pointer, so this must not be replaced afterwards.
  std::unique_ptr<StatsConfig> stats;
  WeaponHolder* holder = nullptr;
  Core::Animations::AnimationPlayer* player = nullptr;
  Core::Animations::CombatAnimationEventsReporter* events = nullptr;
  Core::Characters::ActorStateMachine* machine = nullptr;

  // Drives the machine by hand, once per world step. The check skips a machine not yet
  // initialized, but the pointer itself is not checked, so it has to be set before the actor's
  // first update.
  void Update() override {
    if (machine->IsInitialized()) machine->ManualUpdate();
  }
  void LateUpdate() override {
    if (machine->IsInitialized()) machine->ManualLateUpdate();
  }
  engine::Transform* Owner() override { return transform(); }
  Core::Characters::ActorType Type() const override { return Core::Characters::ActorType::Player; }
  Core::Stats::IStatsProvider* StatsProvider() override { return stats.get(); }
  IWeaponProvider* WeaponProvider() override { return holder; }
  Core::Animations::IAnimationProvider* AnimationProvider() override { return player; }
  Core::Animations::IAnimatorStateReader* AnimatorStateReader() override { return player; }

 protected:
  // The cast picks the combat reader's base explicitly, and the caller's predicate then decides
  // whether that reader is the kind it wants. Null means no match; an actor has this one reader to
  // offer.
  Core::Animations::IAnimationEventsReader* FindAnimationEventsReader(bool (*matches)(Core::Animations::IAnimationEventsReader*)) override {
    Core::Animations::IAnimationEventsReader* r = static_cast<Core::Animations::ICombatAnimationEventsReader*>(events);
    return matches(r) ? r : nullptr;
  }
};

// The whole scene of one run. Members are destroyed in reverse order, so the subscriptions go
// before the templates, the templates before the assets, and the world goes last.
struct Crowd {
  engine::TestWorld world{1.0 / 60.0};
  std::vector<std::unique_ptr<engine::DataAsset>> assets;
  std::unique_ptr<GameObject> bullet, gunModel;
  std::vector<BenchActor*> actors;
  engine::SubscriptionSet subs;
  long attacks = 0;

  // Creates an asset that lives as long as the Crowd and returns a plain pointer to it. The
  // pointer stays valid as the vector grows, since growth moves the owners and not the assets.
  template <class T>
  T* Asset(const char* name) {
    assets.push_back(engine::DataAsset::Create<T>(name));
    return static_cast<T*>(assets.back().get());
  }

  Crowd() {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::SetCaptureEnabled(false);
    auto* controller = Asset<engine::AnimatorController>("Hero");
    engine::AnimatorControllerLayer layer;
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    idle.reporter = true;
    engine::AnimatorState attack;
    attack.name = "Attack";
    attack.length = 0.4f;
    attack.reporter = true;
    // Times are in seconds within the 0.4 s clip. At 1/60 s a step the events fall near steps 6,
    // 12 and 18 and the clip ends near step 24, so all three come before its end.
    attack.events = {{0.1f, "InvokeOnAttackStarted"}, {0.2f, "InvokeOnAttackReleased"}, {0.3f, "InvokeOnAttackEnded"}};
    layer.states = {idle, attack};
    controller->layers.push_back(layer);
    controller->Changed();

    bullet = GameObject::CreateTemplate("Bullet");
    bullet->AddComponent<engine::Rigidbody>()->useGravity = false;
    auto* projectile = bullet->AddComponent<Projectiles::Projectile>();
    auto* despawn = Asset<Projectiles::ProjectileAutoDespawnAttribute>("despawn");
    despawn->delayToDespawn = 1.0f;
    projectile->attributes = {Asset<Projectiles::ProjectileLineForceAttribute>("force"), despawn};
    gunModel = GameObject::CreateTemplate("Gun");
    gunModel->AddComponent<RangeWeapon>();
    auto* gun = Asset<WeaponData>("Gun");
    gun->stats = Asset<StatsConfig>("GunStats");
    // Points into the gunModel template, which the Crowd keeps; the weapon data does not own it.
    gun->prefab = gunModel->GetComponent<RangeWeapon>();
    gun->projectilePrefab = projectile;
    gun->idleAnimation.name = "Idle";
    gun->attackAnimation.name = "Attack";
    gun->attackAnimation.transitionTime = 0.05f;

    // Both states are created before either gets a transition, because each names the other.
    auto* idleState = Asset<StateData>("Idle");
    auto* attackState = Asset<StateData>("Attack");
    idleState->behaviors = {Asset<Core::Characters::Behaviors::ArmedIdleBehavior>("idle")};
    attackState->behaviors = {Asset<Core::Characters::Behaviors::RangeNonTargetAutoAttackBehavior>("attack")};
    idleState->transitions.emplace_back(attackState, std::vector<Core::States::StateCondition*>{
                                                         Asset<Core::Characters::Conditions::WeaponCanAttackCondition>("can")});
    // The empty list puts no condition on the way back, so the wait for the clip's end is not
    // expressed here.
    attackState->transitions.emplace_back(idleState, std::vector<Core::States::StateCondition*>{});

    // Sized from the stats below: the rates 2 to 6 average 4 attacks a second, so 100 actors
    // firing one bullet each time, with a life of 1 s, have up to 100 * 4 * 1 = 400 bullets in
    // flight.
    pool::ObjectPool::WarmUp(bullet.get(), 400);
    for (int i = 0; i < kActors; ++i) {
      GameObject* root = GameObject::Create("Hero" + std::to_string(i));
      // Ten to a row, 3 units apart: actor 37 stands at x = 7 * 3 = 21, z = 3 * 3 = 9.
      root->transform()->localPosition = {static_cast<float>(i % 10) * 3.0f, 0, static_cast<float>(i / 10) * 3.0f};
      // Inactive while it is put together, so that its components wake with their references
      // already set.
      root->SetActive(false);
      auto* a = root->AddComponent<BenchActor>();
      a->stats = engine::DataAsset::Create<StatsConfig>("HeroStats");
      // Spreads the rates over the crowd, 20 actors at each of 2, 3, 4, 5 and 6 attacks a second,
      // so they do not all fire in the same frames.
      a->stats->AddStat(std::make_shared<Stat>(StatType::AttacksPerSecond, 2.0f + static_cast<float>(i % 5)));
      a->stats->AddStat(std::make_shared<Stat>(StatType::AttackDamage, 10.0f));
      a->stats->AddStat(std::make_shared<Stat>(StatType::ProjectileSpeed, 10.0f));
      a->stats->AddStat(std::make_shared<Stat>(StatType::CriticalChance, 0.2f));
      GameObject* model = GameObject::Create("Model", root->transform());
      model->AddComponent<engine::Animator>()->runtimeAnimatorController = controller;
      a->player = model->AddComponent<Core::Animations::AnimationPlayer>();
      model->AddComponent<Core::Animations::AnimatorStateReporter>();
      a->events = model->AddComponent<Core::Animations::CombatAnimationEventsReporter>();
      auto* slot = GameObject::Create("Hand", model->transform())->AddComponent<WeaponSlot>();
      slot->type = WeaponSlotType::RightHand;
      GameObject* muzzle = GameObject::Create("Muzzle", root->transform());
      // Half a unit up and one ahead of the root, so actor 37 fires from (21, 0.5, 10). It hangs
      // from the root, not the animated model.
      muzzle->transform()->localPosition = {0, 0.5f, 1};
      auto* helper = root->AddComponent<ProjectilesSpawnHelper>();
      ProjectilesSpawnPreset preset;
      preset.projectilesCount = 1;
      preset.spawnPoints.push_back(muzzle->transform());
      helper->spawnData.push_back({ProjectileSpawnType::Front, {preset}});
      a->holder = root->AddComponent<WeaponHolder>();
      a->holder->useDefaultWeapon = true;
      a->holder->defaultWeaponData = gun;
      a->holder->slots.push_back(slot);
      a->holder->projectilesSpawnHelper = helper;
      a->machine = root->AddComponent<Core::Characters::ActorStateMachine>();
      a->machine->startState = idleState;
      a->machine->statesData = {idleState, attackState};
      root->SetActive(true);
      // The holder goes first: the machine's behaviors and condition work on the weapon it
      // provides, and the subscription below needs GetWeapon to return one.
      a->holder->Initialize(a->stats.get());
      a->machine->Initialize(a);
      // The handler keeps this Crowd's address, so the Crowd must stay where it was built. All
      // weapons add to the same counter.
      subs += a->holder->GetWeapon()->OnAttack.Subscribe([this](Weapon&) { ++attacks; });
      actors.push_back(a);
    }
  }
};

// The library may call this several times while it settles on an iteration count. Each call builds
// and warms up a new crowd, and the loop over state alone is timed.
void BM_ActorsInTheirStateMachines(benchmark::State& state) {
  CombatLibrary::Register();
  Crowd crowd;
  for (int i = 0; i < 300; ++i) crowd.world.Step();  // 5 s: pools, lists and routines at their size
  // Both baselines are read after the warm-up, so building the scene and its first frames do not
  // count. The allocation counter covers all threads, not just this one.
  const long attacksBefore = crowd.attacks;
  const long before = bench::allocations.load();
  for (auto _ : state) crowd.world.Step();
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::allocations.load() - before) / frames;
  // For scale, weapons that kept exactly to their stats would make 400 attacks a second, or 400 /
  // 60 = about 6.7 a frame.
  state.counters["attacks/frame"] = static_cast<double>(crowd.attacks - attacksBefore) / frames;
  state.counters["actors"] = kActors;
}
BENCHMARK(BM_ActorsInTheirStateMachines)->Unit(benchmark::kMicrosecond);

}  // namespace

// The stock main has no place for setup, so the benchmark function registers the combat library
// itself before it builds anything.
BENCHMARK_MAIN();
