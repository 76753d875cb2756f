// The object pool: reuse, placement and activation, the scene of copies spawned at the root,
// double despawn, copies destroyed with their parent, warm-up, UI copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/pool/ObjectPool.h"
#include "tests/support/HeapCount.h"

using namespace engine;
using pool::ObjectPool;

namespace {

std::vector<std::string> trace;

class Probe : public Behaviour {
 public:
  int uses = 0;  // state kept across uses
  void Awake() override { trace.push_back("Awake"); }
  void OnEnable() override {
    ++uses;
    trace.push_back("OnEnable " + (transform()->parent() ? transform()->parent()->gameObject()->name : std::string("root")));
  }
  void OnDisable() override { trace.push_back("OnDisable"); }
};

struct PoolTest : ::testing::Test {
  TestWorld world;
  std::unique_ptr<GameObject> prefab = GameObject::CreateTemplate("Effect");
  Probe* prefabProbe = nullptr;
  void SetUp() override {
    trace.clear();
    Debug::ClearCapture();
    prefabProbe = prefab->AddComponent<Probe>();
    prefab->transform()->localPosition = Vector3(1, 2, 3);
    prefab->transform()->localScale = Vector3(2, 2, 2);
  }
};

TEST_F(PoolTest, SpawnReusesDespawnedCopiesAndPlacesThemBeforeEnabling) {
  GameObject* owner = GameObject::Create("Owner");
  owner->transform()->localPosition = Vector3(10, 0, 0);
  GameObject* a = ObjectPool::Spawn(prefab.get(), owner->transform());
  EXPECT_EQ(trace, (std::vector<std::string>{"Awake", "OnEnable Owner"}));
  EXPECT_EQ(a->transform()->parent(), owner->transform());
  EXPECT_EQ(a->transform()->localPosition, Vector3(1, 2, 3));
  EXPECT_TRUE(ObjectPool::IsSpawned(a));

  a->transform()->localScale = Vector3(5, 5, 5);  // changed during use
  ASSERT_TRUE(ObjectPool::Despawn(a));
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), ObjectPool::Root());
  EXPECT_EQ(ObjectPool::FreeCount(prefab.get()), 1u);

  trace.clear();
  GameObject* b = ObjectPool::Spawn(prefab.get(), Vector3(7, 8, 9), Quaternion::identity);
  EXPECT_EQ(b, a);  // the same copy again, with its state
  EXPECT_EQ(b->GetComponent<Probe>()->uses, 2);
  EXPECT_EQ(trace, (std::vector<std::string>{"OnEnable root"}));
  EXPECT_EQ(b->transform()->position(), Vector3(7, 8, 9));
  EXPECT_EQ(b->transform()->localScale, Vector3(2, 2, 2));  // the template's pose again
  // Without a parent the copy belongs to the active scene, not to the pool's persistent one.
  EXPECT_EQ(b->scene(), SceneManager::GetActiveScene());

  // Another spawn while the first is out makes a second copy.
  GameObject* c = ObjectPool::Spawn(prefab.get());
  EXPECT_NE(c, b);
  EXPECT_EQ(ObjectPool::SpawnedCount(prefab.get()), 2u);
  // The component form hands back the copy's component.
  ObjectPool::Despawn(c);
  Probe* p = ObjectPool::Spawn(prefabProbe, owner->transform());
  EXPECT_EQ(p->gameObject(), c);
}

TEST_F(PoolTest, CopiesSpawnedAtTheRootJoinTheActiveSceneAndNothingElseDoes) {
  GameObject* a = ObjectPool::Spawn(prefab.get());
  ObjectPool::Despawn(a);
  Scene active = SceneManager::GetActiveScene();
  std::vector<GameObject*> roots = active.GetRootGameObjects();
  ASSERT_EQ(ObjectPool::Spawn(prefab.get()), a);
  roots.push_back(a);
  EXPECT_EQ(active.GetRootGameObjects(), roots);  // the copy, added last, and no helper object
  EXPECT_EQ(a->scene(), active);

  // With no scene loaded at all, a new one takes the copy: never the pool's persistent scene.
  ObjectPool::Despawn(a);
  SceneManager::UnloadSceneAsync(active);
  world.RunFrames(2);
  ASSERT_EQ(SceneManager::sceneCount(), 0);
  ASSERT_EQ(ObjectPool::Spawn(prefab.get()), a);
  EXPECT_TRUE(a->scene().isLoaded());
  EXPECT_EQ(a->scene(), SceneManager::GetActiveScene());
  EXPECT_TRUE(a->activeInHierarchy());
}

TEST_F(PoolTest, DespawnTwiceOrForeignObjectsIsALoggedNoOp) {
  GameObject* a = ObjectPool::Spawn(prefab.get());
  EXPECT_TRUE(ObjectPool::Despawn(a));
  trace.clear();
  EXPECT_FALSE(ObjectPool::Despawn(a));
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "'[Pool]/Effect' is already in the pool"));
  EXPECT_EQ(ObjectPool::FreeCount(prefab.get()), 1u);  // listed once: handed out once
  GameObject* b = ObjectPool::Spawn(prefab.get());
  GameObject* c = ObjectPool::Spawn(prefab.get());
  EXPECT_NE(b, c);

  GameObject* foreign = GameObject::Create("Foreign");
  EXPECT_FALSE(ObjectPool::Despawn(foreign));
  EXPECT_FALSE(foreign->activeSelf());
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "'Foreign' was not spawned from the pool"));
  EXPECT_FALSE(ObjectPool::Despawn(static_cast<GameObject*>(nullptr)));
}

TEST_F(PoolTest, CopiesDestroyedWithTheirParentAreNeverHandedOut) {
  GameObject* owner = GameObject::Create("Owner");
  GameObject* a = ObjectPool::Spawn(prefab.get(), owner->transform());
  GameObject* b = ObjectPool::Spawn(prefab.get());
  Ref<GameObject> aRef(a);
  ObjectPool::Despawn(b);
  Destroy(owner);  // takes the spawned copy with it
  world.Step();
  EXPECT_FALSE(aRef);
  EXPECT_EQ(ObjectPool::SpawnedCount(prefab.get()), 0u);
  // A parked copy destroyed by someone else is dropped too.
  Destroy(b);
  world.Step();
  EXPECT_EQ(ObjectPool::FreeCount(prefab.get()), 0u);
  GameObject* c = ObjectPool::Spawn(prefab.get());
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(Alive(c));
  EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(PoolTest, WarmUpMakesInactiveCopiesAndDespawnedOnesSurviveSceneLoads) {
  ObjectPool::WarmUp(prefab.get(), 15);
  EXPECT_EQ(ObjectPool::FreeCount(prefab.get()), 15u);
  EXPECT_TRUE(trace.empty());  // nothing ran yet
  ObjectPool::WarmUp(prefab.get(), 10);
  EXPECT_EQ(ObjectPool::FreeCount(prefab.get()), 15u);
  GameObject* a = ObjectPool::Spawn(prefab.get());
  EXPECT_EQ(trace, (std::vector<std::string>{"Awake", "OnEnable root"}));
  EXPECT_EQ(ObjectPool::FreeCount(prefab.get()), 14u);
  ObjectPool::Despawn(a);
  // A new scene replaces the old one: the pool's copies live on.
  Scene first = SceneManager::GetActiveScene();
  Scene next = SceneManager::CreateScene("Next");
  SceneManager::SetActiveScene(next);
  SceneManager::UnloadSceneAsync(first);
  world.RunFrames(3);
  EXPECT_FALSE(first.isLoaded());
  EXPECT_EQ(ObjectPool::FreeCount(prefab.get()), 15u);
}

TEST_F(PoolTest, SpawningUnderALayoutGroupPlacesTheCopyThere) {
  Screen::SetResolution(1080, 1920);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* list = GameObject::Create("List", canvas->transform());
  auto* lr = list->AddComponent<RectTransform>();
  lr->SetSizeDelta({300, 300});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  auto card = GameObject::CreateTemplate("Card");
  card->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
  GameObject* first = ObjectPool::Spawn(card.get(), lr);
  GameObject* second = ObjectPool::Spawn(card.get(), lr);
  world.Step();
  auto top = [](GameObject* g) { return dynamic_cast<RectTransform*>(g->transform())->GetWorldCorners()[1].y; };
  EXPECT_FLOAT_EQ(top(first), 1110);
  EXPECT_FLOAT_EQ(top(second), 1010);
  // Redraw: both back to the pool and out again in the same frame, in the same order.
  ObjectPool::Despawn(first);
  ObjectPool::Despawn(second);
  GameObject* again1 = ObjectPool::Spawn(card.get(), lr);
  GameObject* again2 = ObjectPool::Spawn(card.get(), lr);
  world.Step();
  EXPECT_FLOAT_EQ(top(again1), 1110);
  EXPECT_FLOAT_EQ(top(again2), 1010);
}

TEST_F(PoolTest, AUiCopyReadsItsPlaceInEachNewParentAtOnce) {
  Screen::SetResolution(1080, 1920);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  Canvas::UpdateCanvases();
  auto panel = [&](const char* name, Vector2 size) {
    auto* r = GameObject::Create(name, canvas->transform())->AddComponent<RectTransform>();
    r->SetSizeDelta(size);
    return r;
  };
  RectTransform* big = panel("Big", {400, 200});
  RectTransform* small = panel("Small", {200, 100});
  auto badge = GameObject::CreateTemplate("Badge");
  auto* tr = badge->AddComponent<RectTransform>();
  tr->SetAnchors({1, 1}, {1, 1});
  tr->SetPivot({1, 1});
  tr->SetSizeDelta({20, 20});
  tr->SetAnchoredPosition({-5, -5});  // 5 px inside the parent's top-right corner

  GameObject* copy = ObjectPool::Spawn(badge.get(), big);
  EXPECT_EQ(copy->transform()->localPosition, Vector3(195, 95, 0));
  ObjectPool::Despawn(copy);
  ASSERT_EQ(ObjectPool::Spawn(badge.get(), small), copy);
  EXPECT_EQ(copy->transform()->localPosition, Vector3(95, 45, 0));
  EXPECT_FLOAT_EQ(copy->transform()->position().x, 540 + 95);
}

TEST(PoolDespawn, GivingCopiesBackAllocatesNothingAndTheyComeBackInOrder) {
  // Waves of more copies out at once than ever before (a volley bigger than the last): each
  // wave's copies are made as they are spawned, and giving them all back, often in a busy frame
  // of play, takes nothing from the heap; the next spawns hand out the last despawned first.
  if (!test_support::CountingHeap()) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  TestWorld world;
  std::unique_ptr<GameObject> shot = GameObject::CreateTemplate("Shot");
  Transform* volley = GameObject::Create("Volley")->transform();
  std::vector<GameObject*> out;
  out.reserve(64);
  for (int wave = 1; wave <= 40; wave += 1 + wave / 2) {
    SCOPED_TRACE(wave);
    out.clear();
    for (int i = 0; i < wave; ++i) out.push_back(ObjectPool::Spawn(shot.get(), volley));
    EXPECT_EQ(ObjectPool::SpawnedCount(shot.get()), static_cast<size_t>(wave));
    const long before = test_support::HeapAllocations();
    for (GameObject* g : out) ASSERT_TRUE(ObjectPool::Despawn(g));
    EXPECT_EQ(test_support::HeapAllocations() - before, 0) << "heap allocations giving " << wave << " copies back";
    EXPECT_EQ(ObjectPool::Root()->childCount(), ObjectPool::FreeCount(shot.get()));
    EXPECT_EQ(ObjectPool::Spawn(shot.get(), volley), out.back());
    ObjectPool::Despawn(out.back());
  }
}

}  // namespace
