// The chain controller on recording test tasks: resume points and replays, the record as a set,
// helpers, requirements, destruction, and records that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/SaveLoadSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "screens/tutorial/tasks/TaskController.h"
#include "screens/tutorial/tasks/helpers/DisableTasksHelper.h"
#include "screens/tutorial/tasks/helpers/LinkTasksHelper.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using Core::TaskSystem::TaskBase;
using Core::TaskSystem::TaskController;
using Core::TaskSystem::TaskRequirement;
using Core::TaskSystem::Helpers::DisableTasksHelper;
using Core::TaskSystem::Helpers::LinkTasksHelper;
using Core::TaskSystem::Helpers::TasksHelperCondition;

// Runs a TaskController on stub tasks and compares the shared text log in `calls`, the stored JSON
// and the announced ids with exact expectations. MakeChain leaves the new object in `chain` and
// its stubs in `tasks`, so a test can set flags, helpers or requirements before ManualStart and
// finish tasks by hand after it. Since the stubs write to one log, the order of calls across tasks
// is checked too. A launch is simulated by destroying `chain`, stepping the world and building a
// new chain over the same Prefs record.
std::vector<std::string> calls;

/// Records every call the controller makes; finishes at once when `instant`.
class RecordingTask : public TaskBase {
 public:
  engine::Event<TaskBase*> OnComplete;
  // Must be set between MakeChain and ManualStart. Completion is then raised before StartTask
  // returns, so the controller is re-entered from its own start call.
  bool instant = false;
  engine::Subscription SubscribeOnComplete(std::function<void(TaskBase*)> handler) override {
    return OnComplete.Subscribe(std::move(handler));
  }
  void Init() override { calls.push_back("init " + gameObject()->name); }
  void StartTask() override {
    calls.push_back("start " + gameObject()->name);
    // Comes after the log line, so "start t0" precedes "complete t0" even though the completion is
    // handled inside this call.
    if (instant) Finish();
  }
  void CompleteTask() override { calls.push_back("complete " + gameObject()->name); }
  // A different word from CompleteTask, so the log tells a task passed over at resume ("replay")
  // from one finished during play ("complete").
  void CompleteTaskImmediately() override { calls.push_back("replay " + gameObject()->name); }
  void ManualOnDestroy() override { calls.push_back("destroy " + gameObject()->name); }
  std::string_view TaskTypeName() const override { return "RecordingTask"; }
  // Does not check whether the task was started or has already completed, which lets a test raise
  // the event too early or twice.
  void Finish() { OnComplete(this); }
};

// Offers a polled answer (`done`) and a signal (OnComplete). A test may set `done` alone to model
// a requirement that was met before the chain started and never signals.
class SwitchRequirement : public TaskRequirement {
 public:
  engine::Event<TaskRequirement*> OnComplete;
  bool done = false;
  engine::Subscription SubscribeOnComplete(std::function<void(TaskRequirement*)> handler) override {
    return OnComplete.Subscribe(std::move(handler));
  }
  bool IsRequirementCompleted() override { return done; }
  void Complete() {
    // Set before the event, so a handler that polls the requirements already sees this one as met.
    // The other way round, the last open requirement would still look open and its task would not
    // start.
    done = true;
    OnComplete(this);
  }
};

class FixedCondition : public TasksHelperCondition {
 public:
  bool value = true;
  // True makes DisableTasksHelper turn the chain off; false lets it run.
  bool IsComplete() override { return value; }
};

class TaskControllerTest : public screenstest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // The log is a global that outlives the fixture, so lines from an earlier test would otherwise
    // lead this one's.
    calls.clear();
  }

  /// A chain "chain" of `count` tasks t0.. with ids a, b, c, ... on a new object.
  TaskController* MakeChain(int count, const std::string& key = "chain") {
    // Replaces the pointer without destroying the previous chain; a test that simulates a relaunch
    // destroys the old one first.
    chain = engine::GameObject::Create("Chain");
    TaskController* c = chain->AddComponent<TaskController>();
    c->uniqueID = key;
    tasks.clear();
    for (int i = 0; i < count; ++i) {
      // The task objects are children of the chain object, so destroying `chain` takes them with
      // it.
      engine::GameObject* go = engine::GameObject::Create("t" + std::to_string(i), chain->transform());
      auto* t = go->AddComponent<RecordingTask>();
      tasks.push_back(t);
      // The id comes from the position: i = 0 gives "a", i = 3 gives "d". The letters hold for at
      // most 26 tasks.
      c->tasks.push_back({t, std::string(1, static_cast<char>('a' + i))});
    }
    return c;
  }

  static void Store(const std::string& key, const std::string& json) { engine::Prefs::SetString(key, json); }
  // The fallback text makes a key that was never written differ from any JSON record in a failed
  // comparison.
  static std::string Stored(const std::string& key) { return engine::Prefs::GetString(key, "<none>"); }

  engine::GameObject* chain = nullptr;
  std::vector<RecordingTask*> tasks;
};

struct ResumeCase {
  std::string record;
  std::vector<std::string> expected;
  // Index of the task that was started, or the number of tasks when the whole chain is done.
  int nextIndex;
};

TEST_F(TaskControllerTest, ResumesAfterTheFurthestRecordedTaskReplayingEveryEarlierOne) {
  // Every task is initialised before the first replay or start, including those behind the resume
  // point.
  const std::vector<std::string> inits = {"init t0", "init t1", "init t2", "init t3", "init t4"};
  auto with = [&](std::vector<std::string> rest) {
    std::vector<std::string> all = inits;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // The furthest recorded position decides, not the number of ids. "d" alone sits at index 3, so
  // t0 to t3 are replayed and t4 starts. In "zz","b" the unknown id is passed over and "b" at
  // index 1 leads to t2.
  const std::vector<ResumeCase> cases = {
      {"", with({"start t0"}), 0},
      {R"({"completeTasksID":[]})", with({"start t0"}), 0},
      {R"({"completeTasksID":["d"]})", with({"replay t0", "replay t1", "replay t2", "replay t3", "start t4"}), 4},
      {R"({"completeTasksID":["b","d"]})", with({"replay t0", "replay t1", "replay t2", "replay t3", "start t4"}), 4},
      {R"({"completeTasksID":["zz","b"]})", with({"replay t0", "replay t1", "start t2"}), 2},
      {R"({"completeTasksID":["a","b","c","d","e"]})",
       with({"replay t0", "replay t1", "replay t2", "replay t3", "replay t4"}), 5},
  };
  Boot();
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(c.record);
    // An empty `record` stands for a key that does not exist, not for stored empty text.
    engine::Prefs::DeleteKey("chain");
    if (!c.record.empty()) Store("chain", c.record);
    calls.clear();
    TaskController* controller = MakeChain(5);
    int saves = 0;
    engine::Subscription saved = Core::Infrastructure::Saves::SaveLoadSystem::OnSaved.Subscribe(
        [&](const std::string& key, const std::string&, bool) { saves += key == "chain"; });
    controller->ManualStart();
    EXPECT_EQ(calls, c.expected);
    EXPECT_EQ(controller->NextTaskIndex(), c.nextIndex);
    // Counts the replayed tasks as completed as well: a record of only "d" gives 4, not 1.
    EXPECT_EQ(controller->CompletedTasks().size(), static_cast<size_t>(c.nextIndex));
    EXPECT_EQ(saves, 0) << "starting a chain writes nothing";
    if (c.nextIndex == 5) EXPECT_EQ(controller->CurrentTask(), nullptr);
    engine::Destroy(chain);
    world.Step();
  }
}

TEST_F(TaskControllerTest, TasksThatFinishAtOnceAdvanceInOneCallAndAreRecordedAndAnnouncedInOrder) {
  Boot();
  TaskController* controller = MakeChain(3);
  // With all three instant, the single ManualStart below runs the chain to its end.
  for (RecordingTask* t : tasks) t->instant = true;
  std::vector<std::string> announced;
  engine::Subscription s =
      TaskController::OnTaskCompleted.Subscribe([&](const std::string& id) { announced.push_back(id); });
  controller->ManualStart();
  EXPECT_EQ(announced, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Stored("chain"), R"({"completeTasksID":["a","b","c"]})");
  // Each task is completed before the next one starts, although all of it is nested in one call.
  EXPECT_EQ(calls, (std::vector<std::string>{"init t0", "init t1", "init t2", "start t0", "complete t0", "start t1",
                                             "complete t1", "start t2", "complete t2"}));
  EXPECT_EQ(controller->CurrentTask(), nullptr);
  // The record is written with the cloud mark.
  bool cloud = false;
  // Subscribed only after the chain has finished, so `cloud` reflects the explicit Save below and
  // not the writes made during the run.
  engine::Subscription saved = Core::Infrastructure::Saves::SaveLoadSystem::OnSaved.Subscribe(
      [&](const std::string&, const std::string&, bool c) { cloud = c; });
  controller->Save();
  EXPECT_TRUE(cloud);
}

TEST_F(TaskControllerTest, ADisableSavesTaskIsAnnouncedButNotRecordedAndRunsAgainAtTheNextLaunch) {
  Boot();
  TaskController* controller = MakeChain(3);
  tasks[1]->disableSaves = true;
  std::vector<std::string> announced;
  engine::Subscription s =
      TaskController::OnTaskCompleted.Subscribe([&](const std::string& id) { announced.push_back(id); });
  controller->ManualStart();
  tasks[0]->Finish();
  tasks[1]->Finish();
  EXPECT_EQ(announced, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Stored("chain"), R"({"completeTasksID":["a"]})");
  EXPECT_FALSE(controller->HasSavedTask("b"));
  // The static form takes the chain's key and must agree with the member form above.
  EXPECT_FALSE(TaskController::HasSavedTask("chain", "b"));
  EXPECT_TRUE(TaskController::HasSavedTask("chain", "a"));
  EXPECT_EQ(controller->CurrentTask(), tasks[2]);

  // Next launch: resumes at t1, the unrecorded one.
  engine::Destroy(chain);
  world.Step();
  calls.clear();
  MakeChain(3)->ManualStart();
  // Only "a" is on record, so t0 is replayed and t1 starts. The new t1 does not have disableSaves
  // set; the missing id alone brings it back.
  EXPECT_EQ(calls, (std::vector<std::string>{"init t0", "init t1", "init t2", "replay t0", "start t1"}));
}

TEST_F(TaskControllerTest, ATaskRaisingAgainAfterItCompletedChangesNothing) {
  Boot();
  TaskController* controller = MakeChain(3);
  int announced = 0;
  engine::Subscription s = TaskController::OnTaskCompleted.Subscribe([&](const std::string&) { ++announced; });
  controller->ManualStart();
  tasks[0]->Finish();
  // By now t1 is current. A second signal from t0 must not complete t1 in its place or announce
  // "a" again.
  tasks[0]->Finish();
  tasks[2]->Finish();  // not started yet: not listened to either
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(controller->CurrentTask(), tasks[1]);
  EXPECT_EQ(Stored("chain"), R"({"completeTasksID":["a"]})");
}

TEST_F(TaskControllerTest, AChainThatIsOffReadsNothingAndTouchesNoTaskUntilItIsDestroyed) {
  Boot();
  Store("chain", R"({"completeTasksID":["a"]})");
  TaskController* controller = MakeChain(3);
  controller->isWork = false;
  controller->ManualStart();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(controller->CompletedTasks().size(), 0u);
  EXPECT_FALSE(controller->HasSavedTask("a")) << "the record is not loaded";
  // Destroys only the component and leaves the task objects alive, so the "destroy" lines come
  // from the controller calling its tasks and not from their own destruction.
  engine::Destroy(controller);
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"destroy t0", "destroy t1", "destroy t2"}));
}

TEST_F(TaskControllerTest, ADisableHelperStopsTheChainButEveryHelperStillRuns) {
  Boot();
  Store("chain", R"({"completeTasksID":["a"]})");
  TaskController* controller = MakeChain(3);
  auto* condition = chain->AddComponent<FixedCondition>();
  // Added before the link helper, so the test shows that turning the chain off does not cut the
  // remaining helpers short.
  chain->AddComponent<DisableTasksHelper>()->condition = condition;
  chain->AddComponent<LinkTasksHelper>()->linkedTasks = {{"a", "c"}};
  controller->ManualStart();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Stored("chain"), R"({"completeTasksID":["a","c"]})") << "the link helper after it ran";

  // With the condition false the chain runs, resuming after the linked task.
  engine::Destroy(chain);
  world.Step();
  calls.clear();
  // Four tasks this time: the record holds "a" and "c", so the chain resumes after index 2 and
  // needs a t3 to start.
  controller = MakeChain(4);
  chain->AddComponent<FixedCondition>()->value = false;
  chain->AddComponent<DisableTasksHelper>()->condition = chain->GetComponent<FixedCondition>();
  controller->ManualStart();
  EXPECT_EQ(calls.back(), "start t3");
}

TEST_F(TaskControllerTest, ADisableHelperWithoutAConditionLogsAndLeavesTheChainOn) {
  Boot();
  TaskController* controller = MakeChain(1);
  chain->AddComponent<DisableTasksHelper>();
  controller->ManualStart();
  EXPECT_EQ(calls.back(), "start t0");
  // Fatal on failure, because back() on an empty list below would be undefined behaviour.
  ASSERT_FALSE(engine::Debug::Texts(engine::LogType::Error).empty());
  EXPECT_NE(engine::Debug::Texts(engine::LogType::Error).back().find("has no condition"), std::string::npos);
}

TEST_F(TaskControllerTest, LinkedTasksAreRecordedOnceHoweverOftenTheChainStarts) {
  Boot();
  Store("chain", R"({"completeTasksID":["a"]})");
  for (int launch = 0; launch < 3; ++launch) {
    TaskController* controller = MakeChain(4);
    // On the first launch "a" brings in "b", and "b" then brings in "c". The two later launches
    // find both present and must add nothing.
    chain->AddComponent<LinkTasksHelper>()->linkedTasks = {{"a", "b"}, {"b", "c"}};
    calls.clear();
    controller->ManualStart();
    EXPECT_EQ(calls.back(), "start t3") << "the second pair sees what the first added";
    engine::Destroy(chain);
    world.Step();
  }
  EXPECT_EQ(Stored("chain"), R"({"completeTasksID":["a","b","c"]})");
  // A completion of an id held already does not append it either.
  TaskController* controller = MakeChain(4);
  // This controller was never started, yet the stored ids must survive: adding "d" below extends
  // a, b, c instead of replacing them.
  controller->AddCompletedTask("a");
  EXPECT_EQ(Stored("chain"), R"({"completeTasksID":["a","b","c"]})");
  controller->AddCompletedTask("d");
  EXPECT_EQ(Stored("chain"), R"({"completeTasksID":["a","b","c","d"]})");
}

TEST_F(TaskControllerTest, ATaskWaitsForItsLastOpenRequirement) {
  Boot();
  TaskController* controller = MakeChain(2);
  auto* r1 = tasks[1]->gameObject()->AddComponent<SwitchRequirement>();
  auto* r2 = tasks[1]->gameObject()->AddComponent<SwitchRequirement>();
  auto* r3 = tasks[1]->gameObject()->AddComponent<SwitchRequirement>();
  // Met before anyone listens and never signalled, so the controller has to poll it; waiting for
  // three signals would block t1 forever.
  r3->done = true;
  tasks[1]->requirementsToStartTask = {r1, r2, r3};
  controller->ManualStart();
  tasks[0]->Finish();
  EXPECT_EQ(calls.back(), "complete t0");
  // Completed out of list order, to show that what counts is whether any requirement is still
  // open.
  r2->Complete();
  EXPECT_EQ(calls.back(), "complete t0") << "r1 is still open";
  r1->Complete();
  EXPECT_EQ(calls.back(), "start t1");
  // A late repeat of the signal must not start t1 a second time, which the count below checks.
  r1->Complete();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "start t1"), 1);
}

TEST_F(TaskControllerTest, AnEmptyChainLoadsAndRunsItsHelpersThenStops) {
  Boot();
  Store("chain", R"({"completeTasksID":["x"]})");
  TaskController* controller = MakeChain(0);
  // Neither id belongs to a task of this chain; linking works on the record alone.
  chain->AddComponent<LinkTasksHelper>()->linkedTasks = {{"x", "y"}};
  controller->ManualStart();
  EXPECT_EQ(controller->CurrentTask(), nullptr);
  EXPECT_EQ(Stored("chain"), R"({"completeTasksID":["x","y"]})");
}

TEST_F(TaskControllerTest, ARecordThatCannotBeReadIsLoggedAndTheChainStartsFromTheBeginning) {
  Boot();
  // Broken syntax, a root that is not an object, text for the list, a number among the ids, and an
  // object for the list. In the fourth, the valid "a" is dropped with the rest, since t0 starts
  // and not t1.
  const std::vector<std::string> records = {"{not json", "[1,2]", R"({"completeTasksID":"a"})",
                                            R"({"completeTasksID":["a",3]})", R"({"completeTasksID":{"a":1}})"};
  for (const std::string& record : records) {
    SCOPED_TRACE(record);
    Store("chain", record);
    // Drops the errors of the previous record, so each one has to log its own.
    engine::Debug::ClearCapture();
    calls.clear();
    TaskController* controller = MakeChain(2);
    controller->ManualStart();
    EXPECT_EQ(calls.back(), "start t0");
    EXPECT_FALSE(engine::Debug::Texts(engine::LogType::Error).empty());
    tasks[0]->Finish();
    EXPECT_EQ(Stored("chain"), R"({"completeTasksID":["a"]})") << "the bad record is replaced once progress is made";
    engine::Destroy(chain);
    world.Step();
  }
}

TEST_F(TaskControllerTest, AChainWithAMissingTaskLogsAndDoesNotRun) {
  Boot();
  TaskController* controller = MakeChain(2);
  // A default entry holds no task; it lands at index 1, between t0 and t1.
  controller->tasks.insert(controller->tasks.begin() + 1, TaskController::SaveTask{});
  controller->ManualStart();
  // Not even t0, which stands before the gap, is initialised, so the entries are checked before
  // any task is touched.
  EXPECT_TRUE(calls.empty());
  ASSERT_FALSE(engine::Debug::Texts(engine::LogType::Error).empty());
  EXPECT_NE(engine::Debug::Texts(engine::LogType::Error).back().find("has no task at entry 1"), std::string::npos);
}

TEST_F(TaskControllerTest, AnotherChainsProgressIsReadFromTheStoreAtEveryAsk) {
  Boot();
  // Asked once before the record exists, so an answer remembered from this call would fail the
  // check after Store.
  EXPECT_FALSE(TaskController::HasSavedTask("other", "x"));
  Store("other", R"({"completeTasksID":["x"]})");
  EXPECT_TRUE(TaskController::HasSavedTask("other", "x"));
  EXPECT_FALSE(TaskController::HasSavedTask("other", "X")) << "ordinal comparison";
}

}  // namespace
