// The actor conditions on a manual clock: frames of 1/64 s, level-state changes sent by hand.
#include <gtest/gtest.h>

#include "combat/actors/conditions/AllTargetsMissedCondition.h"
#include "combat/actors/conditions/DeathCondition.h"
#include "combat/actors/conditions/GameLevelStateChangeCondition.h"
#include "combat/actors/conditions/MeleeWeaponEquippedCondition.h"
#include "combat/actors/conditions/RangeWeaponEquippedCondition.h"
#include "combat/actors/conditions/TargetDetectedCondition.h"
#include "combat/actors/conditions/TimeCondition.h"
#include "combat/actors/conditions/WaitAnyWeaponEquippedCondition.h"
#include "combat/actors/conditions/WaitWeaponReloadCondition.h"
#include "combat/actors/conditions/WaitWeaponUnequippedCondition.h"
#include "combat/actors/conditions/WeaponAttackEndCondition.h"
#include "combat/actors/conditions/WeaponCanAttackCondition.h"
#include "combat/actors/conditions/WeaponCannotAttackCondition.h"
#include "combat/actors/conditions/WeaponNoAmmoCondition.h"
#include "combat/interactions/IVisionOwner.h"
#include "combat/interactions/InteractionData.h"
#include "core/boot/ILevelsManager.h"
#include "tests/combat/actors/ActorFixture.h"

namespace actors_test {
namespace {

using namespace Core::Characters::Conditions;
using Core::Level::ILevelsManager;
namespace D = Core::Characters::Interactions::Detectable;

// Conditions are tried in two ways here: Timer gives a lone clone that a test drives through
// OnEnter and OnExit itself, and Probe gives the copies that a real machine holds in its current
// state.
class ConditionTest : public ActorFixture {
 protected:
  /// Seconds from OnEnter until the condition is done (at most `limit`).
  double WaitTime(StateCondition& c, double limit = 20.0) {
    // The helper enters the condition itself and never exits it, so a caller must not call OnEnter
    // first and has to call OnExit before the next wait.
    c.OnEnter();
    double t0 = engine::Time::timeAsDouble();
    // The limit becomes a number of frames: 20 s at 1/64 s each is 1280. Running out of frames is
    // not reported; it shows as a returned time near the limit, which the caller's comparison then
    // rejects.
    world.RunUntil([&] { return c.IsDone(); }, static_cast<int>(limit / kDt));
    return engine::Time::timeAsDouble() - t0;
  }
  std::unique_ptr<TimeCondition> Timer(float first, float then, bool levelPauses = true) {
    auto t = engine::DataAsset::Create<TimeCondition>("timer");
    t->firstTimeDuration = first;
    t->duration = then;
    t->isLevelStateHasImpact = levelPauses;
    // The fields have to be set before this line, since the test only handles the clone; the asset
    // itself goes away when the function returns.
    auto copy = engine::CloneAsset(*t);
    copy->Initialize(nullptr);
    return copy;
  }
  /// A machine in a state whose transitions each hold one of `conditions`; the copies, in order.
  std::vector<StateCondition*> Probe(TestActor*& actor, std::vector<StateCondition*> conditions) {
    auto* s = State("Probe");
    auto* never = State("Never");
    // A probed condition may well be done while a test looks at it. The second condition keeps the
    // link closed, so the machine does not exit the copies under test.
    for (auto* c : conditions) Link(s, never, {c, Asset<Never>("never")});
    actor = MakeActor(s, {s, never});
    actor->Begin();
    std::vector<StateCondition*> copies;
    // Index 0 is the probed condition because Link was given it before the blocker. The pointers
    // belong to the machine's state, so they must not be used once the actor is destroyed.
    for (auto& t : actor->machine->currentState->transitions) copies.push_back(t.conditions[0]);
    return copies;
  }
  /// Keeps the probe state current.
  class Never : public StateCondition {
   public:
    void Initialize(Core::States::StateMachine*) override {}
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    bool IsDone() override { return false; }
  };
};

TEST_F(ConditionTest, TheTimerUsesTheFirstDurationUntilOneWaitCompletes) {
  struct Case {
    const char* name;
    // With -1 the first wait of 0.5 s completes and the next one takes 2.0 s. Leaving at 0.3 s
    // completes nothing, so the next visit waits the first duration of 0.5 s again.
    double leaveFirstAt;  // < 0: the first wait runs out
    double nextWait;
  } cases[] = {{"full first wait", -1, 2.0}, {"first visit left early", 0.3, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto timer = Timer(0.5f, 2.0f);
    if (c.leaveFirstAt < 0) {
      EXPECT_NEAR(WaitTime(*timer), 0.5, kDt);
    } else {
      timer->OnEnter();
      world.RunSeconds(c.leaveFirstAt);
      EXPECT_FALSE(timer->IsDone());
      timer->OnExit();
      // The abandoned delay had 0.2 s to go, so a full second outside the state would show it if
      // it still ran.
      world.RunSeconds(1.0);
      EXPECT_FALSE(timer->IsDone());  // the killed delay never fires
    }
    timer->OnExit();
    EXPECT_NEAR(WaitTime(*timer), c.nextWait, kDt);
    timer->OnExit();
  }
}

TEST_F(ConditionTest, TheTimerPausesWithTheLevel) {
  struct Case {
    const char* name;
    bool levelPauses;
    LevelState pause, resume;
    // The pause arrives at frame 64 and the resume at frame 384, which is 320 frames or 5 s apart.
    // A wait of 2 s that honours the pause therefore ends at 7 s, and one that ignores it at 2 s.
    double done;
  } cases[] = {
      {"pause then start", true, LevelState::Pause, LevelState::Started, 7.0},
      {"upgrades", true, LevelState::UpgradesStarted, LevelState::UpgradesCompleted, 7.0},
      {"failed then revive", true, LevelState::Failed, LevelState::Revive, 7.0},
      {"none changes nothing", true, LevelState::None, LevelState::None, 2.0},
      {"level has no impact", false, LevelState::Pause, LevelState::Started, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto timer = Timer(2.0f, 2.0f, c.levelPauses);
    timer->OnEnter();
    double t0 = engine::Time::timeAsDouble();
    double doneAt = -1;
    // The loop stops after 12 s at the latest. A timer that never resumes leaves doneAt at -1,
    // which fails the check below instead of hanging the test.
    for (int frame = 1; frame <= 12 * 64 && doneAt < 0; ++frame) {
      if (frame == 64) {
        ILevelsManager::OnLevelStateChanged.Invoke(c.pause);
        ILevelsManager::OnLevelStateChanged.Invoke(c.pause);  // pausing twice changes nothing
      }
      if (frame == 6 * 64) ILevelsManager::OnLevelStateChanged.Invoke(c.resume);
      world.Step();
      if (timer->IsDone()) doneAt = engine::Time::timeAsDouble() - t0;
    }
    EXPECT_NEAR(doneAt, c.done, kDt);
    timer->OnExit();
  }
}

TEST_F(ConditionTest, TheLevelStateConditionTracksTheLatestChangeAcrossVisits) {
  auto asset = engine::DataAsset::Create<GameLevelStateChangeCondition>("completed");
  asset->levelState = LevelState::Completed;
  TestActor* a = nullptr;
  auto copies = Probe(a, {asset.get()});
  // The exit is called by hand so that the change arrives between two visits. The condition has to
  // listen for the life of its machine, not just while its state is entered.
  copies[0]->OnExit();
  ILevelsManager::OnLevelStateChanged.Invoke(LevelState::Completed);
  copies[0]->OnEnter();
  EXPECT_TRUE(copies[0]->IsDone());
  // The latest change decides, so a different state takes the result back within the same visit.
  ILevelsManager::OnLevelStateChanged.Invoke(LevelState::Failed);
  EXPECT_FALSE(copies[0]->IsDone());
  // The listener ends with its machine.
  engine::Destroy(a->gameObject());
  world.Step();
  // Nothing is compared after this call. The test passes if the event can be raised with the
  // machine and its condition copies gone.
  ILevelsManager::OnLevelStateChanged.Invoke(LevelState::Completed);
}

TEST_F(ConditionTest, DeathIsDoneOnlyAfterADeathSinceEntry) {
  TestActor* a = nullptr;
  auto copies = Probe(a, {Asset<DeathCondition>("death")});
  EXPECT_FALSE(copies[0]->IsDone());
  a->Die();
  EXPECT_TRUE(copies[0]->IsDone());
  copies[0]->OnExit();
  // Entering again forgets the earlier death, so only a death reported during the new visit would
  // count.
  copies[0]->OnEnter();
  EXPECT_FALSE(copies[0]->IsDone());
}

TEST_F(ConditionTest, WeaponConditionsFollowTheHeldWeapon) {
  TestActor* a = nullptr;
  auto c = Probe(a, {Asset<WeaponCanAttackCondition>("can"), Asset<WeaponCannotAttackCondition>("cannot"),
                     Asset<WeaponAttackEndCondition>("end"), Asset<WaitWeaponReloadCondition>("reload"),
                     Asset<WeaponNoAmmoCondition>("noAmmo"), Asset<RangeWeaponEquippedCondition>("range"),
                     Asset<MeleeWeaponEquippedCondition>("melee"), Asset<WaitAnyWeaponEquippedCondition>("anyAdded"),
                     Asset<WaitWeaponUnequippedCondition>("removed")});
  // One digit per condition, in the order given to Probe. A condition added there shifts the
  // columns and the positions used with substr and the index below.
  auto done = [&] {
    std::string s;
    for (auto* x : c) s += x->IsDone() ? '1' : '0';
    return s;
  };
  auto* w = dynamic_cast<RangeWeapon*>(a->holder->GetWeapon());
  // The clock starts at game time 0 as if the weapon had just fired.
  //              can cannot end reload noAmmo range melee added removed
  EXPECT_EQ(done(), "010001000");
  world.RunSeconds(0.5);
  EXPECT_EQ(done(), "100001000");
  // The attack starts the pause again, so the first two digits swap back at once.
  w->Attack(Core::Characters::Interactions::InteractionData(), std::make_shared<Core::Characters::Interactions::Damageable::DamageData>());
  EXPECT_EQ(done(), "010001000");
  // The third digit follows the end event and not the clock, and it stays set in the checks after
  // it.
  w->InvokeOnAttackEnd();
  EXPECT_EQ(done(), "011001000");
  w->Reload();
  world.RunSeconds(0.5);
  EXPECT_EQ(done(), "011001000");  // ready again, but reloading
  // Together with the half second above this is one second of reloading plus a frame to spare. The
  // fourth digit turns on, and with it the weapon can attack again.
  world.RunSeconds(0.5 + kDt);
  EXPECT_EQ(done(), "101101000");
  // A new weapon: removed, then added.
  a->holder->SetDefaultWeapon();
  // From position 5 on these are range, melee, added and removed. Both event digits are set, since
  // the swap raised a removal and an addition and neither cancels the other.
  EXPECT_EQ(done().substr(5), "1011");
  // No weapon: the polling conditions are not done.
  a->holder->RemoveWeapon();
  // Without a weapon both digits are 0, so the second condition is not simply the opposite of the
  // first.
  EXPECT_EQ(done().substr(0, 2), "00");
  EXPECT_EQ(done()[5], '0');
}

/// A vision the test fills by hand.
class FakeVision : public D::IVisionProvider {
 public:
  D::DetectEvent detected, missed;
  std::vector<D::IDetectable*> all;
  D::DetectEvent& OnObjectDetected() override { return detected; }
  D::DetectEvent& OnObjectMissed() override { return missed; }
  const std::vector<D::IDetectable*>& AllDetectedObjects() override { return all; }
  // The list changes before the event is raised, so a listener already sees the newcomer in it.
  // Duplicates are kept on purpose: a test adds one target twice.
  void Add(D::IDetectable* d) {
    all.push_back(d);
    detected.Invoke(*d, all);
  }
  void Remove(D::IDetectable* d) {
    // Every entry of the object goes at once, even if it was added twice, and the listeners then
    // get the shortened list.
    std::erase(all, d);
    missed.Invoke(*d, all);
  }
};

class Seer : public TestActor, public D::IVisionOwner {
 public:
  FakeVision vision;
  D::IVisionProvider* VisionProvider() override { return &vision; }
};

class Target : public engine::Behaviour, public D::IDetectable {
 public:
  DetectionEvent& OnDetectionAvailable() override { return e; }
  DetectionEvent e;
};
// Same shape as Target but a different type, so a condition made for Target has to tell them apart
// by type.
class Other : public engine::Behaviour, public D::IDetectable {
 public:
  DetectionEvent& OnDetectionAvailable() override { return e; }
  DetectionEvent e;
};

TEST_F(ConditionTest, DetectionConditionsKeepTheirOwnTargetList) {
  auto* s = State("S");
  auto* t = State("T");
  auto detectedAsset = Asset<TargetDetectedCondition<Target>>("detected");
  auto missedAsset = Asset<AllTargetsMissedCondition<Target>>("missed");
  Link(s, t, {detectedAsset});
  Link(s, t, {missedAsset});
  GameObject* root = GameObject::Create("Seer");
  // The object stays inactive while it is wired, so that activation finds the machine, its states
  // and the vision in place.
  root->SetActive(false);
  auto* seer = root->AddComponent<Seer>();
  auto* machine = root->AddComponent<ActorStateMachine>();
  machine->startState = s;
  machine->statesData = {s, t};
  seer->machine = machine;
  auto* early = GameObject::Create("Early")->AddComponent<Target>();
  auto* other = GameObject::Create("Other")->AddComponent<Other>();
  // These two are put in the list without an event, so the condition can only learn of them by
  // reading the list when it starts. The wrong type stands first, so looking at the first entry
  // alone is not enough.
  seer->vision.all = {other, early};
  root->SetActive(true);
  machine->Initialize(seer);
  auto* detected = machine->currentState->transitions[0].conditions[0];
  auto* missed = machine->currentState->transitions[1].conditions[0];
  EXPECT_TRUE(detected->IsDone());
  seer->vision.Remove(early);
  seer->vision.Remove(other);
  EXPECT_FALSE(detected->IsDone());
  EXPECT_TRUE(missed->IsDone());
  auto* late = GameObject::Create("Late")->AddComponent<Target>();
  seer->vision.Add(late);
  seer->vision.Add(late);
  EXPECT_TRUE(detected->IsDone());
  // A target destroyed without a departure no longer counts.
  engine::Destroy(late->gameObject());
  world.Step();
  EXPECT_FALSE(detected->IsDone());
  EXPECT_TRUE(missed->IsDone());
}

}  // namespace
}  // namespace actors_test
