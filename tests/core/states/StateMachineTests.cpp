/*
 * Runs a state machine through hand-stepped frames and compares the calls its parts receive with
 * expected lists. The parts append "name.event" to one global trace, so the order of calls across
 * behaviours and conditions can be read from a single vector. Tests build template assets, hand
 * them to a TestMachine and call Initialize, which builds the runtime states and enters the first
 * one; until then a frame leaves the machine idle. The machine runs copies of the templates, so
 * tests steer those copies through Switch objects that a template and its copies share by pointer.
 */
#include "core/states/StateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {

using namespace Core::States;
using engine::DataAsset;
using engine::Debug;
using engine::LogType;

// Global because the calls arrive on copies the tests mostly hold no pointer to. It grows until
// someone clears it, so a comparison without a clear also sees the calls of earlier steps.
std::vector<std::string> trace;

/// What a test changes on every copy of a part at once.
struct Switch {
  // Starting at false means that a fresh condition is not done and a fresh part does have frame
  // work. Only canExit is created with the opposite value.
  bool value = false;
};

class IHealthOwner : public IContextProperty {
 public:
  virtual int Health() = 0;
};

class TracedBehavior : public StateBehavior {
 public:
  // Starts true, so a state leaves without delay unless a test holds it. It is a shared_ptr
  // because Fields passes on the pointer, not the bool: a write through the template then reaches
  // copies made earlier.
  std::shared_ptr<Switch> canExit = std::make_shared<Switch>(Switch{true});
  std::shared_ptr<Switch> idle = std::make_shared<Switch>();  // says it has no frame work
  // Left out of Fields on purpose of the count: a copy counts its own entries, which is how a test
  // tells the copies and their template apart.
  int entered = 0;  // per copy
  // Not owned. It points at a component on the machine's object and stays null when the context
  // offers none.
  IHealthOwner* health = nullptr;
  bool HasFrameUpdate() const override { return !idle->value; }
  void Initialize(StateMachine* machine) override {
    trace.push_back(name + ".init");
    // The result is ignored, so a missing property does not stop initialisation; it shows only as
    // a null health and a logged error.
    machine->TryGetFromContext(health);
  }
  void OnEnter() override {
    ++entered;
    trace.push_back(name + ".enter");
  }
  void OnUpdate() override { trace.push_back(name + ".update"); }
  void OnExit() override { trace.push_back(name + ".exit"); }
  bool CanExit() override {
    // Recorded before the answer is given, so a refusal is visible too. In a held exit
    // "b1.canExit" appears with no "b2.canExit" after it, which shows that the asking stops at the
    // first refusal.
    trace.push_back(name + ".canExit");
    return canExit->value;
  }  // The switch the test flips is shared with every copy.
  template <class V>
  void Fields(V& v) {
    v("canExit", canExit);
    v("idle", idle);
  }
};

class TracedCondition : public StateCondition {
 public:
  std::shared_ptr<Switch> done = std::make_shared<Switch>();
  std::shared_ptr<Switch> idle = std::make_shared<Switch>();  // says it has no frame work
  bool HasFrameUpdate() const override { return !idle->value; }
  void Initialize(StateMachine*) override { trace.push_back(name + ".init"); }
  void OnEnter() override { trace.push_back(name + ".enter"); }
  void OnUpdate() override { trace.push_back(name + ".update"); }
  void OnExit() override { trace.push_back(name + ".exit"); }
  bool IsDone() override {
    // Recorded for false answers as well, so the trace shows which conditions were asked and where
    // the evaluation of a transition stopped.
    trace.push_back(name + ".isDone");
    return done->value;
  }  template <class V>
  void Fields(V& v) {
    v("done", done);
    v("idle", idle);
  }
};

/// A concrete machine driven like the actors drive theirs: ticked in Update, transitions in
/// LateUpdate; the context is its own object.
class TestMachine : public StateMachine {
 public:
  // The order matters: the change looks for the start state among the states just built. With
  // refused data nothing is built, and currentState stays null.
  void Initialize() {
    CreateStates();
    ChangeCurrentState(startState);
  }
  void Update() override {
    // Covers a machine that was not initialised or whose data was refused. The world still ticks
    // it, and it must then do nothing.
    if (currentState) ManualUpdate();
  }
  void LateUpdate() override {
    if (currentState) ManualLateUpdate();
  }

 protected:
  // Offers the components one by one and stops at the first that the request accepts, so with
  // several matches the earliest component wins. On failure the error names the requested type,
  // which the missing-property test searches for.
  bool FindInContext(ContextRequest& request) override {
    for (IContextProperty* p : gameObject()->GetComponents<IContextProperty>()) {
      if (request.Offer(p)) return true;
    }
    Debug::LogError("No " + request.typeName + " on " + gameObject()->name);
    return false;
  }
};

class HealthComponent : public engine::Behaviour, public IHealthOwner {
 public:
  // A recognisable non-zero value: reading 7 through a behaviour's pointer proves that it was
  // bound to this component.
  int Health() override { return 7; }
};

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Several tests provoke errors on purpose, so the console is kept quiet while the capture
    // still records them. The capture must start empty, since Contains and Count would otherwise
    // also find messages left by an earlier test.
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    trace.clear();
  }
  // The fixture keeps ownership, so the returned pointer stays good for the whole test. It is read
  // before the move, because the unique_ptr is empty afterwards.
  template <class T>
  T* Asset(const std::string& name) {
    auto a = DataAsset::Create<T>(name);
    T* raw = a.get();
    assets.push_back(std::move(a));
    return raw;
  }
  // Does not call Initialize: the caller does, after its last change to the templates. Passing
  // false for withHealth leaves the object without an IHealthOwner for the lookup to find.
  TestMachine* MakeMachine(StateData* start, std::vector<StateData*> all, bool withHealth = true) {
    engine::GameObject* go = engine::GameObject::Create("Actor");
    if (withHealth) go->AddComponent<HealthComponent>();
    auto* m = go->AddComponent<TestMachine>();
    m->startState = start;
    m->statesData = std::move(all);
    return m;
  }
  /// One frame, with the trace of it.
  std::vector<std::string> Frame() {
    // Without this clear the result would also hold the calls made by Initialize or by earlier
    // frames, and the exact comparisons would fail.
    trace.clear();
    world.Step();
    return trace;
  }

  // Members are destroyed in reverse order, so the assets go first while the world still exists.
  // Tearing down a machine therefore cannot rely on its StateData.
  engine::TestWorld world;
  std::vector<std::unique_ptr<DataAsset>> assets;
};

// S has two ways out: to T when c1 and c2 are both done, and to U when c3 is. Two conditions on
// one transition show the early stop, and the second transition shows which one wins when both
// could be taken.
TEST_F(StateMachineTest, EnterUpdateExitOrderAndTheHeldExit) {
  auto* S = Asset<StateData>("S");
  auto* T = Asset<StateData>("T");
  auto* U = Asset<StateData>("U");
  auto* b1 = Asset<TracedBehavior>("b1");
  auto* b2 = Asset<TracedBehavior>("b2");
  auto* bt = Asset<TracedBehavior>("bt");
  auto* c1 = Asset<TracedCondition>("c1");
  auto* c2 = Asset<TracedCondition>("c2");
  auto* c3 = Asset<TracedCondition>("c3");
  auto* ct = Asset<TracedCondition>("ct");
  S->behaviors = {b1, b2};
  S->transitions.emplace_back(T, std::vector<StateCondition*>{c1, c2});
  S->transitions.emplace_back(U, std::vector<StateCondition*>{c3});
  T->behaviors = {bt};
  T->transitions.emplace_back(S, std::vector<StateCondition*>{ct});
  TestMachine* m = MakeMachine(S, {S, T, U});

  m->Initialize();
  // The states are initialised in list order before anything is entered, so ct.init comes ahead of
  // c1.enter. Within a state, conditions precede behaviours both here and on entering, whereas the
  // frame updates run the behaviours first. U has no parts and leaves no trace.
  EXPECT_EQ(trace, (std::vector<std::string>{"c1.init", "c2.init", "c3.init", "b1.init", "b2.init", "ct.init",
                                             "bt.init", "c1.enter", "c2.enter", "c3.enter", "b1.enter", "b2.enter"}));
  EXPECT_EQ(m->currentStateData, S);

  // A false condition stops its transition: c2 is not asked.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b1.update", "b2.update", "c1.update", "c2.update", "c3.update",
                                               "c1.isDone", "c3.isDone"}));

  // Completes the first transition, while b1 refuses to leave, so the change starts but cannot
  // finish in this frame.
  c1->done->value = c2->done->value = true;
  b1->canExit->value = false;
  // Once T is chosen, c3 is not asked, yet it is exited with the others: the conditions of both
  // transitions end before the behaviours are asked whether they can leave. b1 says no, so b2 is
  // not asked.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b1.update", "b2.update", "c1.update", "c2.update", "c3.update",
                                               "c1.isDone", "c2.isDone", "c1.exit", "c2.exit", "c3.exit",
                                               "b1.canExit"}));
  // Stays true from the choice of a target until that target has been entered.
  EXPECT_TRUE(m->IsTransitionProceed());
  // Held: S keeps being updated, no transition is evaluated.
  for (int i = 0; i < 2; ++i) {
    // Conditions that were already exited still get their updates here, but neither isDone nor a
    // second exit. The only question repeated is the one b1 refused.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b1.update", "b2.update", "c1.update", "c2.update", "c3.update",
                                                 "b1.canExit"}));
  }
  b1->canExit->value = true;
  c3->done->value = true;  // the target chosen at the start stays
  // The two exit questions come before the first exit, so no behaviour leaves while another still
  // refuses. T is entered after this frame's updates and before its evaluation: ct is asked at
  // once, while ct.update and bt.update have to wait for the next frame.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b1.update", "b2.update", "c1.update", "c2.update", "c3.update",
                                               "b1.canExit", "b2.canExit", "b1.exit", "b2.exit", "ct.enter",
                                               "bt.enter", "ct.isDone"}));
  EXPECT_EQ(m->currentStateData, T);
  EXPECT_FALSE(m->IsTransitionProceed());
}

TEST_F(StateMachineTest, PartsWithoutFrameWorkAreSkippedAndTheOthersKeepTheirOrder) {
  auto* S = Asset<StateData>("S");
  auto* T = Asset<StateData>("T");
  auto* U = Asset<StateData>("U");
  auto* b1 = Asset<TracedBehavior>("b1");
  auto* b2 = Asset<TracedBehavior>("b2");
  auto* b3 = Asset<TracedBehavior>("b3");
  auto* c1 = Asset<TracedCondition>("c1");
  auto* c2 = Asset<TracedCondition>("c2");
  auto* c3 = Asset<TracedCondition>("c3");
  // Idles the first and last behaviours and the first condition of a two-condition transition, so
  // skipping is tried at both ends of a list and beside a part that still works.
  b1->idle->value = b3->idle->value = c1->idle->value = true;
  S->behaviors = {b1, b2, b3};
  S->transitions.emplace_back(T, std::vector<StateCondition*>{c1, c2});
  S->transitions.emplace_back(U, std::vector<StateCondition*>{c3});
  TestMachine* m = MakeMachine(S, {S, T, U});
  m->Initialize();
  // Skipped parts are still entered, asked whether they are done and exited.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b2.update", "c2.update", "c3.update", "c1.isDone", "c3.isDone"}));
  // c1 gets no updates, yet its answer still counts: without it the transition to T would not be
  // taken.
  c1->done->value = c2->done->value = true;
  // The list ends with b3.exit because T has no parts. The exits run in list order, b1 to b3,
  // although only b2 was being updated.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b2.update", "c2.update", "c3.update", "c1.isDone", "c2.isDone",
                                               "c1.exit", "c2.exit", "c3.exit", "b1.canExit", "b2.canExit",
                                               "b3.canExit", "b1.exit", "b2.exit", "b3.exit"}));
  EXPECT_EQ(m->currentStateData, T);
}

TEST_F(StateMachineTest, PartsAddedOrRemovedWhileTheStateIsCurrentAreSeenAtTheNextFrame) {
  auto* S = Asset<StateData>("S");
  auto* T = Asset<StateData>("T");
  auto* b1 = Asset<TracedBehavior>("b1");
  auto* b2 = Asset<TracedBehavior>("b2");
  auto* extra = Asset<TracedBehavior>("extra");
  auto* c1 = Asset<TracedCondition>("c1");
  auto* c2 = Asset<TracedCondition>("c2");
  S->behaviors = {b1, b2};
  S->transitions.emplace_back(T, std::vector<StateCondition*>{c1});
  TestMachine* m = MakeMachine(S, {S, T});
  m->Initialize();
  // The test edits this runtime state, which owns its behaviours through unique_ptr. S is only the
  // template it was built from.
  State* state = m->currentState;
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b1.update", "b2.update", "c1.update", "c1.isDone"}));

  // Goes straight into the list, past the step that builds states, so its first frame updates it
  // with no init or enter call before.
  state->behaviors.push_back(engine::CloneAsset(*extra));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b1.update", "b2.update", "extra.update", "c1.update", "c1.isDone"}));

  // A removed part is freed at once: it must not be called again (the sanitizer build sees it).
  state->behaviors.erase(state->behaviors.begin());
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b2.update", "extra.update", "c1.update", "c1.isDone"}));

  // Transitions take plain pointers, so the copy has to outlive the transition that uses it. The
  // local owns it until the test ends, and the transition is popped well before that.
  std::unique_ptr<StateCondition> copy = engine::CloneAsset<StateCondition>(*c2);
  state->transitions.emplace_back(T, std::vector<StateCondition*>{copy.get()});
  // c1 is false, but c2 is still asked because it belongs to another transition. In the first test
  // a false c1 silenced c2, as both stood in the same one.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b2.update", "extra.update", "c1.update", "c2.update", "c1.isDone",
                                               "c2.isDone"}));
  // Drops only the transition. The condition is still alive in copy, so its absence from the next
  // trace shows that the machine follows the edited list.
  state->transitions.pop_back();
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b2.update", "extra.update", "c1.update", "c1.isDone"}));
}

TEST_F(StateMachineTest, AnExitThatCanEndAtOnceEntersInTheSameLateStep) {
  auto* S = Asset<StateData>("S");
  auto* T = Asset<StateData>("T");
  auto* b = Asset<TracedBehavior>("b");
  auto* bt = Asset<TracedBehavior>("bt");
  S->behaviors = {b};
  S->transitions.emplace_back(T, std::vector<StateCondition*>{});  // always available
  T->behaviors = {bt};
  TestMachine* m = MakeMachine(S, {S, T});
  m->Initialize();
  // An empty condition list counts as fulfilled. The whole change runs after the updates, so bt is
  // entered here and gets its first update one frame later.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b.update", "b.canExit", "b.exit", "bt.enter"}));
  EXPECT_EQ(m->currentStateData, T);
}

TEST_F(StateMachineTest, CopiesAreIndependentAndASelfTransitionKeepsThem) {
  auto* S = Asset<StateData>("S");
  auto* T = Asset<StateData>("T");
  // Used by both states, so the machine has to make one copy for S and another for T. With a
  // single copy, the entries counted in S would show up in T as well.
  auto* shared = Asset<TracedBehavior>("shared");
  auto* go = Asset<TracedCondition>("go");
  S->behaviors = {shared};
  // S leads back to itself, and go stays done once switched, so the transition is taken again in
  // each of the three frames.
  S->transitions.emplace_back(S, std::vector<StateCondition*>{go});
  T->behaviors = {shared};
  TestMachine* m = MakeMachine(S, {S, T});
  m->Initialize();
  go->done->value = true;
  world.RunFrames(3);
  // The cast holds because a copy has the type of its template. The runtime states are looked up
  // by the StateData they were built from.
  auto* inS = static_cast<TracedBehavior*>(m->states.at(S)->behaviors[0].get());
  auto* inT = static_cast<TracedBehavior*>(m->states.at(T)->behaviors[0].get());
  EXPECT_EQ(inS->entered, 4);  // the start and three re-entries, on the same copy
  // T was built from the same template but not entered, so a count of 0 here means the copies
  // share no counter.
  EXPECT_EQ(inT->entered, 0);
  EXPECT_EQ(shared->entered, 0);  // the template itself is never called
  EXPECT_NE(inS, shared);
  EXPECT_EQ(inS->health->Health(), 7);  // bound from the context
}

TEST_F(StateMachineTest, ADestroyedOwnerDuringAChangeGetsNoMoreCalls) {
  auto* S = Asset<StateData>("S");
  auto* T = Asset<StateData>("T");
  auto* b = Asset<TracedBehavior>("b");
  auto* bt = Asset<TracedBehavior>("bt");
  S->behaviors = {b};
  S->transitions.emplace_back(T, std::vector<StateCondition*>{});
  T->behaviors = {bt};
  // Holds the exit, so that the change is still open when the owner is destroyed.
  b->canExit->value = false;
  TestMachine* m = MakeMachine(S, {S, T});
  m->Initialize();
  world.Step();
  EXPECT_TRUE(m->IsTransitionProceed());
  engine::Destroy(m->gameObject());
  world.Step();  // the machine's memory goes at the end of this frame
  // Would release the exit if something were still polling it. The template's pointer keeps the
  // Switch alive although the copy that shared it is gone.
  b->canExit->value = true;
  EXPECT_TRUE(Frame().empty());
  // The trace is not cleared after these frames, so a call in one of them would remain and fail
  // the check below.
  world.RunFrames(3);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

/// Destroys an object late in a frame, after the routines of that frame have run.
class LateDestroyer : public engine::Behaviour {
 public:
  // Not owned. Null means there is nothing to destroy.
  engine::GameObject* target = nullptr;
  void LateUpdate() override {
    if (target) engine::Destroy(target);
    // Forgetting the target makes the request happen once and keeps later frames from using a
    // pointer to an object that is gone.
    target = nullptr;
  }
};

TEST_F(StateMachineTest, AnOwnerDestroyedLateInAFrameDuringAChangeGetsNoMoreCalls) {
  auto* S = Asset<StateData>("S");
  auto* T = Asset<StateData>("T");
  auto* b = Asset<TracedBehavior>("b");
  auto* bt = Asset<TracedBehavior>("bt");
  S->behaviors = {b};
  S->transitions.emplace_back(T, std::vector<StateCondition*>{});
  T->behaviors = {bt};
  b->canExit->value = false;
  TestMachine* m = MakeMachine(S, {S, T});
  m->Initialize();
  world.Step();
  // An assertion, because the rest proves nothing unless a change is in progress.
  ASSERT_TRUE(m->IsTransitionProceed());
  auto* destroyer = engine::GameObject::Create("Destroyer")->AddComponent<LateDestroyer>();
  // Unlike the previous test, the owner goes after the exit check of the same frame has run. What
  // must not happen is the next check, one frame later, on memory already freed.
  destroyer->target = m->gameObject();
  world.Step();  // destroyed after this frame's exit check; its memory goes at the frame's end
  b->canExit->value = true;
  EXPECT_TRUE(Frame().empty());
  world.RunFrames(3);
  EXPECT_TRUE(trace.empty());
}

TEST_F(StateMachineTest, ChangesDuringAChangeAreRefused) {
  auto* S = Asset<StateData>("S");
  auto* T = Asset<StateData>("T");
  auto* b = Asset<TracedBehavior>("b");
  S->behaviors = {b};
  b->canExit->value = false;
  TestMachine* m = MakeMachine(S, {S, T});
  m->Initialize();
  // A change can also be requested directly, without a transition. b refuses to leave, so the
  // change to T stays open for the next call to run into.
  m->ChangeCurrentState(T);
  trace.clear();
  m->ChangeCurrentState(S);
  EXPECT_TRUE(trace.empty());
  // The second request is rejected with an error, not queued: the machine later ends in T, and no
  // further change to S follows.
  EXPECT_TRUE(Debug::Contains(LogType::Error, "while a change is in progress"));
  b->canExit->value = true;
  world.Step();
  EXPECT_EQ(m->currentStateData, T);
  // Step does not clear the trace, so this counts exits since the clear above. A second one would
  // mean that the refused request had started a change of its own.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "b.exit"), 1);
}

TEST_F(StateMachineTest, InvalidStateDataIsRefused) {
  auto* S = Asset<StateData>("S");
  auto* T = Asset<StateData>("T");
  auto* X = Asset<StateData>("X");
  // X is missing from the lists below, so S breaks a rule wherever it is listed. The first and
  // last rows thus carry two errors, and only the one named in the row is looked for.
  S->transitions.emplace_back(X, std::vector<StateCondition*>{});
  struct Case {
    StateData* start;
    std::vector<StateData*> all;
    const char* error;
  };
  const Case cases[] = {
      {S, {S, T, S}, "listed twice"},
      {X, {T}, "start state \"X\""},
      {S, {S, T}, "goes to \"X\""},
      {S, {S, nullptr}, "missing"},
  };
  for (const Case& c : cases) {
    // Cleared per row, so a message from the previous row cannot satisfy the search for this one.
    Debug::ClearCapture();
    TestMachine* m = MakeMachine(c.start, c.all);
    m->Initialize();
    // Nothing is kept from a refused list, not even its valid states. The error text is printed to
    // tell which row failed.
    EXPECT_TRUE(m->states.empty()) << c.error;
    EXPECT_EQ(m->currentState, nullptr) << c.error;
    EXPECT_TRUE(Debug::Contains(LogType::Error, c.error)) << c.error;
  }
  world.Step();  // untouched machines tick without a state
}

TEST_F(StateMachineTest, AMissingContextPropertyIsReportedByTheMachine) {
  auto* S = Asset<StateData>("S");
  S->behaviors = {Asset<TracedBehavior>("b")};
  TestMachine* m = MakeMachine(S, {S}, false);
  m->Initialize();
  EXPECT_EQ(static_cast<TracedBehavior*>(m->currentState->behaviors[0].get())->health, nullptr);
  // The type name comes from the context request and is logged by FindInContext when no component
  // matches.
  EXPECT_TRUE(Debug::Contains(LogType::Error, "IHealthOwner"));
  EXPECT_EQ(m->currentStateData, S);  // the machine still enters its start state
}

TEST_F(StateMachineTest, PartsThatCannotBeCopiedAreLeftOut) {
  auto* S = Asset<StateData>("S");
  // Lives on the stack and is not made by DataAsset::Create, so the machine has to notice that it
  // cannot copy it.
  TracedBehavior plain;  // made without the copy support of content assets
  plain.name = "plain";
  S->behaviors = {&plain, nullptr};
  TestMachine* m = MakeMachine(S, {S});
  m->Initialize();
  // The state is still built and entered, just without these two behaviours; a bad entry does not
  // make the machine refuse the whole list.
  EXPECT_TRUE(m->currentState->behaviors.empty());
  EXPECT_TRUE(Debug::Contains(LogType::Error, "the behaviour \"plain\" cannot be copied"));
  // A null entry has no name to print, so the message says (none) where the other one quotes the
  // name.
  EXPECT_TRUE(Debug::Contains(LogType::Error, "the behaviour (none) cannot be copied"));
}

}  // namespace
