// The actor's state machine lookups and the animation layer under it.
#include <gtest/gtest.h>

#include "combat/interactions/IVisionOwner.h"
#include "tests/combat/actors/ActorFixture.h"

namespace actors_test {
namespace {

/// Asks the context for one owner interface and keeps what it got.
template <class T>
class Asker : public StateBehavior {
 public:
  // Stays null when the lookup in Initialize finds nothing.
  T* got = nullptr;
  bool asked = false;
  void Initialize(Core::States::StateMachine* m) override {
    asked = true;
    m->TryGetFromContext(got);
  }
  // Recorded apart from the lookup, so a test can show that a state is entered even if a behavior
  // found nothing.
  void OnEnter() override { entered = true; }
  void OnUpdate() override {}
  void OnExit() override {}
  bool CanExit() override { return true; }
  bool entered = false;
};

/// A damageable part that sits on a child of the actor.
class ChildPart : public engine::Behaviour, public virtual Core::States::IContextProperty {};

class ActorModelTest : public ActorFixture {};

// Four behaviors ask: two for an interface the actor has, one for an interface it lacks, and one
// for a type found only on a child. The last two fail, so two errors are expected, in the order of
// the behaviors.
TEST_F(ActorModelTest, LookupsAnswerFromTheActorsOwnObjectOnly) {
  auto* weapon1 = Asset<Asker<Core::Weapons::IWeaponOwner>>("w1");
  auto* weapon2 = Asset<Asker<Core::Weapons::IWeaponOwner>>("w2");
  auto* vision = Asset<Asker<Core::Characters::Interactions::Detectable::IVisionOwner>>("vision");
  auto* part = Asset<Asker<ChildPart>>("part");
  auto* s = State("S", {weapon1, weapon2, vision, part});
  TestActor* a = MakeActor(s, {s});
  // The part is really in the scene, one level down, so a null result shows that the lookup
  // doesn't descend into children.
  GameObject::Create("Arm", a->transform())->AddComponent<ChildPart>();
  // Building the scene may log too; after this line the errors counted below can only come from
  // Begin.
  engine::Debug::ClearCapture();
  a->Begin();

  auto& copies = a->machine->currentState->behaviors;
  // The casts rely on the copies keeping the order given to State: weapon, weapon, vision, part.
  auto* w1 = static_cast<Asker<Core::Weapons::IWeaponOwner>*>(copies[0].get());
  auto* w2 = static_cast<Asker<Core::Weapons::IWeaponOwner>*>(copies[1].get());
  EXPECT_EQ(w1->got, a);
  EXPECT_EQ(w2->got, a);
  EXPECT_EQ(static_cast<Asker<ChildPart>*>(copies[3].get())->got, nullptr);
  // The machine still entered its start state.
  EXPECT_TRUE(w1->entered);
  auto errors = engine::Debug::Texts(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0],
            "StateMachine cannot find attribute <Core.Characters.Interactions.Detectable.IVisionOwner> on context "
            "object <Hero>.");
  // Only the end of the message is compared, which leaves open how the namespace of this test type
  // is printed.
  EXPECT_NE(errors[1].find("ChildPart> on context object <Hero>."), std::string::npos);
}

TEST_F(ActorModelTest, AMachineNotInitializedHasNoStateAndIsNotTicked) {
  auto* asker = Asset<Asker<Core::Weapons::IWeaponOwner>>("w");
  auto* s = State("S", {asker});
  TestActor* a = MakeActor(s, {s});
  // Begin is not called, so these frames meet the check in TestActor::Update and must pass without
  // starting the machine.
  world.RunFrames(3);
  EXPECT_FALSE(a->machine->IsInitialized());
  EXPECT_TRUE(a->machine->states.empty());
}

TEST_F(ActorModelTest, ThePlayerCrossFadesAsTheRecordSaysAndReportsMarkedStates) {
  auto* s = State("S");
  TestActor* a = MakeActor(s, {s});
  auto* animator = a->GetComponentInChildren<engine::Animator>();
  std::vector<std::string> reports;
  // Subscribed before the first frame, because Idle is reported in it. A state outside the three
  // names shows up as "?", so an unexpected one breaks the comparison.
  subs += a->player->OnEnterState().Subscribe([&](const engine::AnimatorStateInfo& i) {
    reports.push_back("enter " + std::string(i.IsName("Attack") ? "Attack" : i.IsName("Idle") ? "Idle" : i.IsName("Quiet") ? "Quiet" : "?"));
  });
  subs += a->player->OnExitState().Subscribe([&](const engine::AnimatorStateInfo& i) {
    reports.push_back("exit " + std::string(i.IsName("Attack") ? "Attack" : i.IsName("Idle") ? "Idle" : i.IsName("Quiet") ? "Quiet" : "?"));
  });
  // The animator enters Idle by itself; no machine runs here that could ask for it.
  world.Step();
  EXPECT_EQ(reports, (std::vector<std::string>{"enter Idle"}));

  struct Case {
    Core::Animations::TransitionType type;
    float time;
    bool plays;
    float fadeSeconds;  // how long the cross-fade lasts
  } cases[] = {
      {Core::Animations::TransitionType::FixedTime, 0.2f, true, 0.2f},
      {Core::Animations::TransitionType::NormalizedTime, 0.25f, true, 0.125f},  // a quarter of the 0.5 s clip
      {Core::Animations::TransitionType::None, 0.2f, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A cut to Idle before each case, so that a case doesn't start in the Attack state left by the
    // one before.
    a->player->Play("Idle", 0, Core::Animations::TransitionType::FixedTime, 0);
    world.Step();
    a->player->Play("Attack", c.time, c.type, 0);
    world.Step();
    // During a cross-fade the target is the animator's next state. With None nothing starts, so
    // there is no such state.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).IsName("Attack"), c.plays);
    if (c.plays) {
      // For the 0.125 s fade, or 8 frames, one frame has run and 6 follow: frame 7 is still
      // fading. Two more make 9, past the end. The margin allows for a fade that is not a whole
      // number of frames.
      world.RunSeconds(c.fadeSeconds - 2 * kDt);
      EXPECT_TRUE(animator->IsInTransition(0));
      world.RunSeconds(2 * kDt);
      EXPECT_FALSE(animator->IsInTransition(0));
    }
  }
  // The record's initial values: a 0.2 s fixed-time cross-fade on layer 0.
  Core::Animations::AnimationData plain;
  plain.name = "Attack";
  // The None case left the animator in Idle, so this starts a real fade. Frame 12, at 0.1875 s, is
  // still inside the 0.2 s; frame 14, at 0.21875 s, is beyond it.
  a->player->Play(plain);
  world.Step();
  EXPECT_TRUE(animator->IsInTransition(0));
  world.RunSeconds(0.1875 - kDt);
  EXPECT_TRUE(animator->IsInTransition(0));
  world.RunSeconds(2 * kDt);
  EXPECT_FALSE(animator->IsInTransition(0));

  // A state without the reporter is entered and left without a report.
  reports.clear();
  a->player->Play("Quiet", 0, Core::Animations::TransitionType::FixedTime, 0);
  world.Step();
  a->player->Play("Idle", 0, Core::Animations::TransitionType::FixedTime, 0);
  world.Step();
  // Two state changes would give four reports; the two that concern Quiet are absent.
  EXPECT_EQ(reports, (std::vector<std::string>{"exit Attack", "enter Idle"}));
}

TEST_F(ActorModelTest, ClipEventsReachTheReaderByNameInOrder) {
  auto* s = State("S");
  TestActor* a = MakeActor(s, {s});
  std::vector<std::string> seen;
  subs += a->events->OnAttackStarted().Subscribe([&] { seen.push_back("started"); });
  subs += a->events->OnAttackReleased().Subscribe([&] { seen.push_back("released"); });
  subs += a->events->OnAttackEnded().Subscribe([&] { seen.push_back("ended"); });
  // An unknown event name is ignored: it adds nothing to the list checked below.
  a->events->OnAnimationEvent({0, "SomethingElse"});
  a->player->Play("Attack", 0, Core::Animations::TransitionType::FixedTime, 0);
  world.RunSeconds(0.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"started", "released", "ended"}));
  // An interrupted clip fires no more events.
  seen.clear();
  a->player->Play("Attack", 0, Core::Animations::TransitionType::FixedTime, 0);
  // Frame 12 lies between the start event at 0.125 s and the release at 0.25 s.
  world.RunSeconds(0.1875);
  // When this 0.0625 s fade ends, the attack clip would stand at 0.25 s, just where the release
  // event is. A clip being faded out must still not fire it.
  a->player->Play("Idle", 0.0625f, Core::Animations::TransitionType::FixedTime, 0);
  world.RunSeconds(0.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"started"}));
}

}  // namespace
}  // namespace actors_test
