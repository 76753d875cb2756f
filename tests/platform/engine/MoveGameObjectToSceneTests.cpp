// Moving root objects between scenes: the object then lives and dies with its new scene; the
// persistent scene may be the target or the source; refused moves log an error.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

using namespace engine;

namespace {

// Collects the lifecycle callbacks of the probe components, in call order, as "name.callback". The
// fixture builds a parent and child with probes in the first of two scenes and then clears this
// list, so what a test finds in it was caused by its own moves and unloads. The tests move the
// parent, unload scenes and check which objects survive. The list is shared by the whole file, so
// the clearing in SetUp also keeps the tests apart.
std::vector<std::string> trace;

class LifeProbe : public Behaviour {
 public:
  void OnEnable() override { trace.push_back(gameObject()->name + ".OnEnable"); }
  void OnDisable() override { trace.push_back(gameObject()->name + ".OnDisable"); }
  void OnDestroy() override { trace.push_back(gameObject()->name + ".OnDestroy"); }
};

// Creating the second scene does not make it the one new objects go to: "Stays" and "Mover" land
// in the first, and the tests rely on that.
struct SceneMoveTest : ::testing::Test {
  TestWorld world;
  Scene first, second;
  GameObject* mover = nullptr;
  GameObject* child = nullptr;
  void SetUp() override {
    Debug::ClearCapture();
    first = SceneManager::CreateScene("First");
    second = SceneManager::CreateScene("Second");
    GameObject::Create("Stays");
    mover = GameObject::Create("Mover");
    mover->AddComponent<LifeProbe>();
    child = GameObject::Create("Child", mover->transform());
    child->AddComponent<LifeProbe>();
    trace.clear();
  }
  // Unloading is asynchronous; the frames let it finish before the caller looks at the results.
  void Unload(Scene scene) {
    SceneManager::UnloadSceneAsync(scene);
    world.RunFrames(2);
  }
};

std::vector<std::string> RootNames(Scene scene) {
  std::vector<std::string> names;
  for (GameObject* g : scene.GetRootGameObjects()) names.push_back(g->name);
  return names;
}

TEST_F(SceneMoveTest, ARootMovesWithItsChildrenAndThenLivesAndDiesWithItsNewScene) {
  ASSERT_EQ(mover->scene(), first);
  GameObject* already = GameObject::Create("Already");
  SceneManager::MoveGameObjectToScene(already, second);
  SceneManager::MoveGameObjectToScene(mover, second);
  EXPECT_EQ(mover->scene(), second);
  EXPECT_EQ(child->scene(), second);
  EXPECT_EQ(RootNames(first), (std::vector<std::string>{"Stays"}));
  // "Already" was moved in first, which makes the order of the roots visible.
  EXPECT_EQ(RootNames(second), (std::vector<std::string>{"Already", "Mover"}));  // added last
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_TRUE(trace.empty());  // no lifecycle callbacks for a move
  EXPECT_EQ(GameObject::Find("Mover/Child"), child);

  SceneManager::MoveGameObjectToScene(mover, second);  // already there: nothing changes
  EXPECT_EQ(RootNames(second), (std::vector<std::string>{"Already", "Mover"}));
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);

  // A Ref turns false when its object is destroyed. The raw `mover` pointer cannot tell, so it
  // must not be used after the second unload.
  Ref<GameObject> moved(mover);
  Unload(first);
  EXPECT_TRUE(moved);
  EXPECT_TRUE(trace.empty());
  Unload(second);
  EXPECT_FALSE(moved);
  // The whole tree is disabled before anything in it is destroyed, with the parent ahead of the
  // child in both rounds.
  EXPECT_EQ(trace, (std::vector<std::string>{"Mover.OnDisable", "Child.OnDisable", "Mover.OnDestroy", "Child.OnDestroy"}));
}

TEST_F(SceneMoveTest, IntoThePersistentSceneAndBackOut) {
  Scene persistent = SceneManager::PersistentScene();
  SceneManager::MoveGameObjectToScene(mover, persistent);
  EXPECT_EQ(mover->scene(), persistent);
  EXPECT_EQ(SceneManager::sceneCount(), 2);  // the persistent scene is not in the loaded list
  Ref<GameObject> moved(mover);
  Unload(first);
  Unload(second);
  // Both ordinary scenes are gone, including the one it was created in, so just the persistent
  // scene keeps it alive.
  EXPECT_TRUE(moved);
  EXPECT_TRUE(mover->activeInHierarchy());

  Scene next = SceneManager::CreateScene("Next");
  SceneManager::MoveGameObjectToScene(mover, next);
  EXPECT_EQ(mover->scene(), next);
  EXPECT_EQ(persistent.rootCount(), 0u);
  Unload(next);
  // Having left the persistent scene, it has no protection any more and goes with the scene it
  // moved to.
  EXPECT_FALSE(moved);
}

// Each case breaks one condition while the rest of the call is valid, so the logged text shows
// which check refused it. The cases share one world, and the state is compared once after all of
// them.
TEST_F(SceneMoveTest, RefusedMovesLogAnErrorAndChangeNothing) {
  auto tpl = GameObject::CreateTemplate("Template");
  // The handle is kept past the unload on purpose: it differs from the empty Scene() but has to be
  // refused with the same message.
  Scene gone = SceneManager::CreateScene("Gone");
  Unload(gone);
  GameObject* doomed = GameObject::Create("Doomed");
  Destroy(doomed);  // reads as destroyed at once, freed at the end of the frame
  trace.clear();

  struct Case {
    const char* what;
    GameObject* go;
    Scene scene;
    const char* error;
  };
  const Case cases[] = {
      {"no object", nullptr, second, "the object is missing or destroyed"},
      {"a destroyed object", doomed, second, "the object is missing or destroyed"},
      {"a child", child, second, "'Mover/Child' is not a root object"},
      {"a template", tpl.get(), second, "'Template' is a template"},
      {"no scene", mover, Scene(), "the scene for 'Mover' is not loaded"},
      {"an unloaded scene", mover, gone, "the scene for 'Mover' is not loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Debug::ClearCapture();
    SceneManager::MoveGameObjectToScene(c.go, c.scene);
    EXPECT_TRUE(Debug::Contains(LogType::Error, c.error));
  }
  world.Step();  // Doomed goes
  EXPECT_EQ(mover->scene(), first);
  EXPECT_EQ(child->parent(), mover);
  // The original order also shows that "Mover" was not taken out and added again.
  EXPECT_EQ(RootNames(first), (std::vector<std::string>{"Stays", "Mover"}));
  EXPECT_EQ(second.rootCount(), 0u);
  EXPECT_FALSE(tpl->IsLive());
  EXPECT_TRUE(trace.empty());
}

}  // namespace
