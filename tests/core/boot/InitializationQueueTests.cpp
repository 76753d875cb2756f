/*
 * Checks the order in which a scene's entry point and its initialization queue awaken and start
 * listed objects and assets. SceneBuilder assembles the objects under an inactive root, a test
 * fills the editor lists, and activating the root sets off the awake phase, while the start phase
 * waits for the first frame. The owner doubles append their calls to one shared trace, which the
 * tests compare with the exact sequence expected. Broken, destroyed, nested and cyclic entries are
 * covered as well, partly through the captured error log.
 */
#include "core/boot/InitializationQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/SceneEntryPoint.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace {

using Core::Infrastructure::IManualAwakeOwner;
using Core::Infrastructure::IManualStartOwner;
using Core::Infrastructure::IManualUpdateOwner;
using Core::Infrastructure::InitializationQueue;
using engine::Debug;
using engine::GameObject;
using engine::LogType;

// Lives at namespace scope, so it outlasts a single test; SetUp clears it, or entries from an
// earlier test would show up in the next comparison.
std::vector<std::string> trace;

// Takes part in both phases, so one object can be listed for awake, for start or for both. The id
// must be set before the root goes live, because it is read when the call is recorded.
class ObjectOwner : public engine::Behaviour, public IManualAwakeOwner, public IManualStartOwner {
 public:
  std::string id;
  void ManualAwake() override { trace.push_back(id + ".awake"); }
  void ManualStart() override { trace.push_back(id + ".start"); }
};

class StartOnly : public engine::Behaviour, public IManualStartOwner {
 public:
  std::string id;
  void ManualStart() override { trace.push_back(id + ".start"); }
};

class Ticked : public engine::Behaviour, public IManualUpdateOwner {
 public:
  void ManualUpdate() override { trace.push_back("tick"); }
};

// Records under the asset's own name instead of an id, so assetA appears in the trace as
// "A1.awake" and assetB as "A2.start".
class AssetOwner : public engine::DataAsset, public IManualAwakeOwner, public IManualStartOwner {
 public:
  void ManualAwake() override { trace.push_back(name + ".awake"); }
  void ManualStart() override { trace.push_back(name + ".start"); }
};

// Implements neither owner interface, which makes it a valid asset but a broken queue entry.
class PlainAsset : public engine::DataAsset {};

/// Builds a scene's objects under an inactive root (so nothing wakes up before the lists are
/// set): the root carries the entry point and the queue, one child per owner.
struct SceneBuilder {
  // Member initializers run in declaration order: the root has to exist and be inactive before the
  // two components below are added to it.
  GameObject* root = Inactive(GameObject::Create("EntryPoint"));
  SceneEntryPoint* entry = root->AddComponent<SceneEntryPoint>();
  InitializationQueue* queue = root->AddComponent<InitializationQueue>();

  static GameObject* Inactive(GameObject* go) {
    go->SetActive(false);
    return go;
  }
  GameObject* Child(const std::string& name) { return GameObject::Create(name, root->transform()); }
  template <class T>
  T* Owner(const std::string& name) {
    // Needs a T with a public id, so Ticked, which has none, is added through Child and
    // AddComponent instead.
    auto* owner = Child(name)->AddComponent<T>();
    owner->id = name;
    return owner;
  }
  /// The scene's objects are created: the engine's creation callbacks run.
  GameObject* Live() {
    root->SetActive(true);
    return root;
  }
};

// The world is declared before the assets, so it is built first and destroyed last. Both exist by
// the time SetUp creates the scene the objects go into.
class InitializationQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    trace.clear();
    engine::SceneManager::CreateScene("Level");
  }
  engine::TestWorld world;
  std::unique_ptr<AssetOwner> assetA = engine::DataAsset::Create<AssetOwner>("A1");
  std::unique_ptr<AssetOwner> assetB = engine::DataAsset::Create<AssetOwner>("A2");
};

TEST_F(InitializationQueueTest, AwakeAllThenStartAllObjectsBeforeAssets) {
  SceneBuilder b;
  ObjectOwner* o1 = b.Owner<ObjectOwner>("O1");
  ObjectOwner* o2 = b.Owner<ObjectOwner>("O2");
  StartOnly* o3 = b.Owner<StartOnly>("O3");
  // O2 is listed before O1 although it was created after it, so the expected trace can only come
  // from list order, not from creation order.
  b.queue->manualAwakeOwnersEditor = {o2->gameObject(), o1->gameObject()};
  b.queue->manualAwakeScriptableOwnersEditor = {assetA.get()};
  b.queue->manualStartOwnersEditor = {o3->gameObject(), o1->gameObject()};
  // assetB is listed for start without being listed for awake: the two phases use separate lists
  // and do not depend on each other.
  b.queue->manualStartScriptableOwnersEditor = {assetB.get(), assetA.get()};
  b.Live();
  // The entry point awakens the queue when the scene's objects are created...
  EXPECT_EQ(trace, (std::vector<std::string>{"O2.awake", "O1.awake", "A1.awake"}));
  // ...and starts it in the scene's first frame.
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"O2.awake", "O1.awake", "A1.awake", "O3.start", "O1.start", "A2.start",
                                             "A1.start"}));
  world.RunFrames(3);
  // Three awakes and four starts make 7; three further frames must not repeat any of them.
  EXPECT_EQ(trace.size(), 7u);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

// With manualInvoke set, neither activation nor two frames may touch the queue. The driver then
// calls ManualAwake and ManualStart itself, and both calls take effect at once, without another
// frame.
TEST_F(InitializationQueueTest, ManualInvokeLeavesTheQueueToItsDriver) {
  SceneBuilder b;
  ObjectOwner* o1 = b.Owner<ObjectOwner>("O1");
  b.entry->manualInvoke = true;
  b.queue->manualAwakeOwnersEditor = {o1->gameObject()};
  b.queue->manualStartOwnersEditor = {o1->gameObject()};
  GameObject* root = b.Live();
  world.RunFrames(2);
  EXPECT_TRUE(trace.empty());
  auto* entry = root->GetComponent<SceneEntryPoint>();
  entry->ManualAwake();
  EXPECT_EQ(entry->InitializationQueue(), root->GetComponent<InitializationQueue>());
  entry->ManualStart();
  EXPECT_EQ(trace, (std::vector<std::string>{"O1.awake", "O1.start"}));
}

TEST_F(InitializationQueueTest, BrokenEntriesAreLoggedAndSkipped) {
  SceneBuilder b;
  ObjectOwner* o1 = b.Owner<ObjectOwner>("O1");
  GameObject* plain = b.Child("Plain");
  auto notAnOwner = engine::DataAsset::Create<PlainAsset>("Plain asset");
  // The valid owner comes last in both lists, so its trace entry proves that processing goes on
  // past the bad ones. Two bad entries in each list, one of the wrong kind and one null, give the
  // 4 errors expected below.
  b.queue->manualAwakeOwnersEditor = {plain, nullptr, o1->gameObject()};
  b.queue->manualAwakeScriptableOwnersEditor = {notAnOwner.get(), nullptr, assetA.get()};
  b.Live();
  EXPECT_EQ(trace, (std::vector<std::string>{"O1.awake", "A1.awake"}));
  EXPECT_EQ(Debug::Count(LogType::Error), 4u);
  // The message carries the object's hierarchy path, not just its name, so a broken entry can be
  // found in the scene.
  EXPECT_TRUE(Debug::Contains(LogType::Error, "EntryPoint/Plain"));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Plain asset"));
}

// A queue can itself be listed as an owner. Its entries then run at its own place in the outer
// list: after O1 when awakening, before O1 when starting.
TEST_F(InitializationQueueTest, EmptyQueueAndNestedQueues) {
  SceneBuilder b;
  ObjectOwner* o1 = b.Owner<ObjectOwner>("O1");
  ObjectOwner* o2 = b.Owner<ObjectOwner>("O2");
  GameObject* nested = b.Child("Nested");
  auto* inner = nested->AddComponent<InitializationQueue>();
  inner->manualAwakeOwnersEditor = {o2->gameObject()};
  inner->manualStartOwnersEditor = {o2->gameObject()};
  b.queue->manualAwakeOwnersEditor = {o1->gameObject(), nested};
  b.queue->manualStartOwnersEditor = {nested, o1->gameObject()};
  b.Live();
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"O1.awake", "O2.awake", "O2.start", "O1.start"}));

  trace.clear();
  // This queue is a plain local, not attached to any object, and its lists are empty; both phases
  // must cope with that.
  InitializationQueue empty;
  empty.ManualAwake();
  empty.ManualStart();
  EXPECT_TRUE(trace.empty());
}

// The asset outlives the scenes that list it, so it must be awakened once for each load: two
// scenes give two entries, with no memory of the first awakening.
TEST_F(InitializationQueueTest, AnAssetListedInTwoScenesAwakensWithEachLoad) {
  for (const char* name : {"Level1", "Level2"}) {
    // The loader captures the fixture to reach assetA and hands ownership of the root over to the
    // scene.
    engine::SceneManager::RegisterScene(name, [this](engine::Scene s) {
      auto root = GameObject::CreateTemplate("EntryPoint");
      root->AddComponent<SceneEntryPoint>();
      root->AddComponent<InitializationQueue>()->manualAwakeScriptableOwnersEditor = {assetA.get()};
      engine::SceneManager::AddRoot(s, std::move(root));
      return true;
    });
  }
  engine::SceneManager::LoadSceneAsync("Level1", engine::LoadSceneMode::Additive);
  world.Step();
  engine::SceneManager::LoadSceneAsync("Level2", engine::LoadSceneMode::Additive);
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"A1.awake", "A1.awake"}));
}

TEST_F(InitializationQueueTest, ManualUpdateOwnersTickEveryFrameUnlessManual) {
  SceneBuilder b;
  GameObject* ticked = b.Child("Ticked");
  ticked->AddComponent<Ticked>();
  // Update owners are listed on the entry point, not on the queue.
  b.entry->manualUpdateOwnersEditor = {ticked};
  b.Live();
  world.RunFrames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"tick", "tick"}));
}

TEST_F(InitializationQueueTest, DestroyedOwnersAreNotStarted) {
  SceneBuilder b;
  ObjectOwner* o1 = b.Owner<ObjectOwner>("O1");
  ObjectOwner* o2 = b.Owner<ObjectOwner>("O2");
  b.queue->manualStartOwnersEditor = {o1->gameObject(), o2->gameObject()};
  b.Live();
  // The object goes away between activation and the first frame, when the start list is processed.
  // The start of O1 must be dropped without holding up O2; no awake shows because that list is
  // empty.
  engine::Destroy(o1->gameObject());
  world.Step();
  EXPECT_EQ(trace, std::vector<std::string>{"O2.start"});
}

}  // namespace

namespace {

// The outer queue can reach itself in two ways here: directly through its own object, and through
// the inner queue that lists the root. Both must be logged and cut short instead of recursing
// without end, and O1, listed after them, still awakens exactly once.
TEST_F(InitializationQueueTest, AQueueListingItselfIsNotReentered) {
  SceneBuilder b;
  ObjectOwner* o1 = b.Owner<ObjectOwner>("O1");
  GameObject* other = b.Child("Other");
  auto* inner = other->AddComponent<InitializationQueue>();
  inner->manualAwakeOwnersEditor = {b.root};  // the outer queue's object: a cycle
  b.queue->manualAwakeOwnersEditor = {b.root, other, o1->gameObject()};
  b.Live();
  EXPECT_EQ(trace, std::vector<std::string>{"O1.awake"});
  EXPECT_TRUE(Debug::Contains(LogType::Error, "the queue's own object"));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "listed inside itself"));
}

}  // namespace
