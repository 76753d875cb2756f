/*
 * Builds combat scenes for gtest cases: SetUp fills the fixture with templates, data assets and an
 * animator controller, and MakeActor assembles a TestActor from them. A new actor's state machine
 * stays idle until the test calls Begin, which equips the weapon and enters the start state. After
 * that the frames of the shared world drive the machine through the actor's Update and LateUpdate.
 * The fixture owns the assets, templates and subscriptions, and actors made in one test share the
 * same gun asset and controller.
 */
#pragma once
// A small actor scene: an actor with stats, health, a weapon holder and muzzle, and a model with
// an animator (idle, attack, equip, reload and death states; the attack clip carries the three
// attack events), the animation player, the state reporter and the clip-event reporter. The
// actor ticks its machine the way the game's actors do (Update / LateUpdate). The scene traces
// what the weapon announces and every projectile that is spawned.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/actors/ActorStateMachine.h"
#include "combat/actors/IActor.h"
#include "combat/animations/AnimationPlayer.h"
#include "combat/animations/AnimatorStateReporter.h"
#include "combat/animations/CombatAnimationEventsReporter.h"
#include "combat/animations/IAnimationEventsOwner.h"
#include "combat/animations/IAnimatorOwner.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/IDamageable.h"
#include "combat/interactions/IHealthOwner.h"
#include "combat/stats/IStatsOwner.h"
#include "combat/stats/Stat.h"
#include "combat/stats/StatsConfig.h"
#include "combat/weapons/IWeaponOwner.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/ProjectilesSpawnHelper.h"
#include "combat/weapons/RangeWeapon.h"
#include "combat/weapons/WeaponData.h"
#include "combat/weapons/WeaponHolder.h"
#include "combat/weapons/WeaponSlot.h"
#include "core/states/StateParts.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/pool/ObjectPool.h"

namespace actors_test {

using Core::Animations::AnimationPlayer;
using Core::Animations::CombatAnimationEventsReporter;
using Core::Characters::ActorStateMachine;
using Core::Characters::ActorType;
using Core::Characters::Interactions::Damageable::Health;
using Core::Characters::Interactions::Damageable::IDamageable;
using Core::Characters::Interactions::Damageable::IDamageData;
using Core::States::StateBehavior;
using Core::States::StateCondition;
using Core::States::StateData;
using Core::States::StateTransition;
using Core::Stats::Stat;
using Core::Stats::StatsConfig;
using Core::Stats::StatType;
using Core::Weapons::RangeWeapon;
using Core::Weapons::WeaponData;
using Core::Weapons::WeaponHolder;
using engine::GameObject;

/// An actor as the state graphs see it: every owner interface the player offers, and the
/// damageable whole the death condition listens to.
class TestActor : public engine::Behaviour,
                  public Core::Characters::IActor,
                  public Core::Stats::IStatsOwner,
                  public Core::Weapons::IWeaponOwner,
                  public Core::Animations::IAnimatorOwner,
                  public Core::Animations::IAnimationEventsOwner,
                  public Core::Characters::Interactions::Damageable::IHealthOwner,
                  public IDamageable {
 public:
  // Null until MakeActor fills it. StatsProvider and Begin hand out the raw pointer, so the stats
  // must stay alive while the weapon and the states use them.
  std::unique_ptr<StatsConfig> stats;
  // MakeActor sets these once the components exist. Begin uses holder and machine without a check,
  // so both must be set before it is called.
  engine::Ref<WeaponHolder> holder;
  engine::Ref<AnimationPlayer> player;
  engine::Ref<CombatAnimationEventsReporter> events;
  engine::Ref<ActorStateMachine> machine;
  engine::Ref<Health> health;

  /// The actor starts: the weapon is equipped, then the machine enters its start state.
  void Begin() {
    holder->Initialize(stats.get());
    // Entering the start state runs its behaviors at once, and they may ask WeaponProvider for the
    // weapon, so this must follow the holder.
    machine->Initialize(this);
  }
  void Update() override {
    // Frames may run before Begin, and a test may clear the machine, so both cases are checked on
    // each tick.
    if (machine.Get() && machine->IsInitialized()) machine->ManualUpdate();
  }
  void LateUpdate() override {
    if (machine.Get() && machine->IsInitialized()) machine->ManualLateUpdate();
  }
  void Die() {
    // A second call does nothing. The flag is set before the event goes out, so a listener that
    // calls Die again returns here and one that asks IsDead gets true.
    if (dead) return;
    dead = true;
    onDeath.Invoke(*this);
  }

  engine::Transform* Owner() override { return transform(); }
  ActorType Type() const override { return ActorType::Player; }
  Core::Stats::IStatsProvider* StatsProvider() override { return stats.get(); }
  Core::Weapons::IWeaponProvider* WeaponProvider() override { return holder.Get(); }
  Core::Animations::IAnimationProvider* AnimationProvider() override { return player.Get(); }
  // The same player component answers both for playing animations and for reading animator states.
  Core::Animations::IAnimatorStateReader* AnimatorStateReader() override { return player.Get(); }
  Core::Characters::Interactions::Damageable::IHealthProvider* HealthProvider() override { return health.Get(); }
  engine::Event<IDamageable&>& OnDeath() override { return onDeath; }
  engine::Event<IDamageable&, IDamageData&>& OnHit() override { return onHit; }
  bool IsDead() const override { return dead; }
  // Damage is ignored: it neither raises onHit nor kills. Only Die sets the dead flag, so a test
  // decides when the actor dies.
  void HandleDamage(IDamageData&) override {}
  DetectionEvent& OnDetectionAvailable() override { return onDetection; }

 protected:
  // The actor has one reader to offer. The caller's predicate decides whether it fits, and the
  // result is null when the reporter is unset or the predicate refuses it.
  Core::Animations::IAnimationEventsReader* FindAnimationEventsReader(bool (*matches)(Core::Animations::IAnimationEventsReader*)) override {
    auto* r = static_cast<Core::Animations::ICombatAnimationEventsReader*>(events.Get());
    return r && matches(r) ? r : nullptr;
  }

 private:
  engine::Event<IDamageable&> onDeath;
  engine::Event<IDamageable&, IDamageData&> onHit;
  DetectionEvent onDetection;
  bool dead = false;
};

/// Frames of 1/64 s: every time in these scenes is exact in binary.
constexpr double kDt = 1.0 / 64.0;

// Derived test classes call MakeActor after SetUp, since it reads the gun and the controller made
// there.
class ActorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    // Starts each test with an empty log, so that checks on captured errors don't see an earlier
    // test's entries.
    engine::Debug::ClearCapture();
    BuildController();
    bulletModel = GameObject::CreateTemplate("Bullet");
    // Flying searches by this tag, so both strings must stay equal or it counts nothing.
    bulletModel->tag = "Bullet";
    // Without gravity a bullet keeps its height instead of dropping along its way.
    bulletModel->AddComponent<engine::Rigidbody>()->useGravity = false;
    bulletModel->AddComponent<Core::Weapons::Projectiles::Projectile>();
    gunModel = GameObject::CreateTemplate("Gun");
    gunModel->AddComponent<RangeWeapon>();
    gunStats = Asset<StatsConfig>("GunStats");
    // The gun has reload time and range only. Attack rate and damage come from the actor's own
    // stats in MakeActor; a test that wants them on the gun adds them itself.
    gunStats->AddStat(std::make_shared<Stat>(StatType::ReloadTime, 1.0f));
    gunStats->AddStat(std::make_shared<Stat>(StatType::AttackRange, 6.0f));
    gun = Asset<WeaponData>("Gun");
    gun->id = "gun";
    gun->stats = gunStats;
    // Both prefabs are components of templates held by the fixture, so gunModel and bulletModel
    // must live as long as the gun is in use.
    gun->prefab = gunModel->GetComponent<RangeWeapon>();
    gun->projectilePrefab = bulletModel->GetComponent<Core::Weapons::Projectiles::Projectile>();
    gun->spawnPosition = {0, 0.1f, 0.2f};
    // The animation names must match the states added in BuildController.
    gun->idleAnimation.name = "Idle";
    gun->attackAnimation.name = "Attack";
    // 0.0625 s is 4 frames, so the fade into the attack is over before the clip's first event at
    // 0.125 s, or frame 8.
    gun->attackAnimation.transitionTime = 0.0625f;
    gun->equipAnimation.name = "Equip";
    gun->reloadAnimation.name = "Reload";
    gun->deathAnimation.name = "Death";
  }
  // The pool is static and outlives the fixture. Clearing it here, while the templates and the
  // world still exist, keeps pooled copies out of the next test.
  void TearDown() override { pool::ObjectPool::Clear(); }

  void BuildController() {
    controller = Asset<engine::AnimatorController>("Hero");
    engine::AnimatorControllerLayer layer;
    // States report entry and exit unless the last argument is false, as it is for "Quiet" alone.
    auto state = [](std::string name, float length, bool loop, bool reporter = true) {
      engine::AnimatorState s;
      s.name = std::move(name);
      s.length = length;
      s.loop = loop;
      s.reporter = reporter;
      return s;
    };
    layer.states.push_back(state("Idle", 1.0f, true));
    engine::AnimatorState attack = state("Attack", 0.5f, false);
    // Times are seconds into the 0.5 s clip: frames 8, 16 and 24 of its 32. A test can therefore
    // stop between two events, for instance at frame 12.
    attack.events = {{0.125f, "InvokeOnAttackStarted"}, {0.25f, "InvokeOnAttackReleased"}, {0.375f, "InvokeOnAttackEnded"}};
    layer.states.push_back(attack);
    engine::AnimatorState equip = state("Equip", 1.25f, false);
    // At double speed the 1.25 s clip lasts 0.625 s of game time, or 40 frames.
    equip.speed = 2.0f;
    layer.states.push_back(equip);
    layer.states.push_back(state("Reload", 0.5f, false));
    layer.states.push_back(state("Death", 1.0f, false));
    layer.states.push_back(state("Quiet", 1.0f, true, false));
    // The layer is copied here, so a state added to the local variable afterwards would not reach
    // the controller.
    controller->layers.push_back(layer);
    controller->Changed();
  }

  /// The actor, with `attacksPerSecond` in its own stats and the machine on its own object.
  TestActor* MakeActor(StateData* start, std::vector<StateData*> states, float attacksPerSecond = 2.0f,
                       const std::string& name = "Hero") {
    GameObject* root = GameObject::Create(name);
    // The object stays inactive while it is put together, so that enable callbacks don't run on
    // components whose fields are still unset.
    root->SetActive(false);
    auto* actor = root->AddComponent<TestActor>();
    actor->stats = StatsConfig::Create<StatsConfig>("HeroStats");
    // The default of 2 attacks per second means one every 0.5 s, the length of the Attack clip.
    actor->stats->AddStat(std::make_shared<Stat>(StatType::AttacksPerSecond, attacksPerSecond));
    actor->stats->AddStat(std::make_shared<Stat>(StatType::AttackDamage, 10.0f));
    actor->health = root->AddComponent<Health>();
    GameObject* modelObject = GameObject::Create("Model", root->transform());
    modelObject->AddComponent<engine::Animator>()->runtimeAnimatorController = controller;
    actor->player = modelObject->AddComponent<AnimationPlayer>();
    modelObject->AddComponent<Core::Animations::AnimatorStateReporter>();
    actor->events = modelObject->AddComponent<CombatAnimationEventsReporter>();
    GameObject* hand = GameObject::Create("Hand", modelObject->transform());
    auto* slot = hand->AddComponent<Core::Weapons::WeaponSlot>();
    slot->type = Core::Weapons::WeaponSlotType::RightHand;
    GameObject* muzzle = GameObject::Create("Muzzle", root->transform());
    // The muzzle hangs on the root and not on the hand, so its place relative to the actor doesn't
    // change with the model.
    muzzle->transform()->localPosition = {0, 0.5f, 1};
    auto* helper = root->AddComponent<ProjectilesSpawnHelper>();
    ProjectilesSpawnPreset preset;
    preset.projectilesCount = 1;
    preset.spawnPoints.push_back(muzzle->transform());
    helper->spawnData.push_back({ProjectileSpawnType::Front, {preset}});
    auto* holder = root->AddComponent<WeaponHolder>();
    holder->useDefaultWeapon = true;
    // Every actor's holder points at the one gun asset, so a change to the asset concerns all of
    // them.
    holder->defaultWeaponData = gun;
    holder->model = modelObject->transform();
    holder->slots.push_back(slot);
    holder->projectilesSpawnHelper = helper;
    actor->holder = holder;
    auto* machine = root->AddComponent<ActorStateMachine>();
    // The start state is given apart from the list; tests that run the machine pass it in both.
    machine->startState = start;
    machine->statesData = std::move(states);
    actor->machine = machine;
    // Activated last, when every field is set. The machine still waits for Begin.
    root->SetActive(true);
    return actor;
  }

  /// Traces the weapon's attack events and ammunition, with the game time of each.
  void TraceWeapon(RangeWeapon* weapon) {
    // Reads the clock when the event fires, not when the handler is added. The handlers copy this
    // lambda because it is gone once TraceWeapon returns.
    auto at = [] { return "@" + engine::ToString(engine::Time::time()); };
    subs += weapon->OnAttackStart.Subscribe([this, at](Core::Weapons::Weapon&) { trace.push_back("start" + at()); });
    subs += weapon->OnAttack.Subscribe([this, at](Core::Weapons::Weapon&) { trace.push_back("attack" + at()); });
    subs += weapon->OnAttackEnd.Subscribe([this, at](Core::Weapons::Weapon&) { trace.push_back("end" + at()); });
    subs += weapon->OnReloadEnd().Subscribe([this, at](Core::Weapons::IReloadableWeapon&) { trace.push_back("reloaded" + at()); });
  }
  /// Projectiles flying now.
  static size_t Flying() {
    size_t n = 0;
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Bullet")) {
      auto* p = g->GetComponent<Core::Weapons::Projectiles::Projectile>();
      // A bullet that exists but is not in flight is left out, as is a tagged object without a
      // Projectile.
      if (p && p->IsFlying()) ++n;
    }
    return n;
  }

  template <class T>
  T* Asset(const std::string& name) {
    // The fixture owns the asset. The returned pointer stays valid as the list grows, because only
    // the owning pointers move, not the asset.
    assets.push_back(engine::DataAsset::Create<T>(name));
    return static_cast<T*>(assets.back().get());
  }
  StateData* State(const std::string& name, std::vector<StateBehavior*> behaviors = {}) {
    auto* s = Asset<StateData>(name);
    // The machine runs copies of these behaviors, so a test reads results from the current state's
    // behaviors and not from the assets passed in.
    s->behaviors = std::move(behaviors);
    return s;
  }
  static void Link(StateData* from, StateData* to, std::vector<StateCondition*> conditions = {}) {
    // One-way: a return path needs a second call. Links from one state are kept in the order they
    // were added.
    from->transitions.emplace_back(to, std::move(conditions));
  }
  // Gives "none" when there is no current state data, so a comparison fails cleanly. The machine
  // itself must be set.
  static std::string Current(TestActor* actor) { return actor->machine->currentStateData ? actor->machine->currentStateData->name : "none"; }

  // Declared first and so destroyed last, after the assets, templates and subscriptions below it.
  engine::TestWorld world{kDt};
  std::vector<std::unique_ptr<engine::DataAsset>> assets;
  engine::AnimatorController* controller = nullptr;
  std::unique_ptr<GameObject> bulletModel;
  std::unique_ptr<GameObject> gunModel;
  StatsConfig* gunStats = nullptr;
  WeaponData* gun = nullptr;
  std::vector<std::string> trace;
  // Declared last and so destroyed first: the handlers write to the trace, and must be gone before
  // it is.
  engine::SubscriptionSet subs;
};

}  // namespace actors_test
