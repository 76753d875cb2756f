/*
 * Keeps the table of scenes with the root objects they own, and loads, unloads and switches scenes
 * while telling listeners. A Scene is just an integer handle looked up in one shared State, so a
 * handle kept after its scene is gone finds nothing instead of dangling. Loading by name runs the
 * build function registered under that name, so RegisterScene must come first. Immediate loads go
 * straight to LoadNow; async requests wait in a queue until ProgressOperations has counted down
 * their frames, then run through the same LoadNow and UnloadNow.
 */
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <map>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneInternal.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
struct Source {
  SceneManager::SceneSource build;
  int buildIndex = -1;
};
struct PendingOp {
  std::shared_ptr<AsyncOperation> op;
  bool load = true;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Additive;
  // A handle rather than a pointer, since the scene may be unloaded by something else before this
  // operation runs.
  int target = 0;  // unload: the scene handle
  int framesLeft = 1;
};
struct State {
  std::map<int, std::unique_ptr<SceneData>> scenes;
  // The persistent scene is not listed here, which keeps it out of sceneCount, GetSceneByName and
  // Single-mode unloading.
  std::vector<int> loaded;  // in load order
  int active = 0;
  int persistent = 0;
  int nextHandle = 0;
  std::map<std::string, Source, std::less<>> sources;
  std::vector<PendingOp> pending;
};
State& S() {
  static State s;
  return s;
}

// Handles count up from 1 and are not reused, so 0 can mean "no scene" and an old handle does not
// come to name a newer scene.
int NewScene(std::string name, int buildIndex, bool persistent) {
  State& s = S();
  auto d = std::make_unique<SceneData>();
  d->handle = ++s.nextHandle;
  d->name = std::move(name);
  d->buildIndex = buildIndex;
  d->persistent = persistent;
  int h = d->handle;
  s.scenes[h] = std::move(d);
  if (!persistent) s.loaded.push_back(h);
  return h;
}

// The new handle is stored before the event, so a listener asking for the active scene gets the
// new one. When called from UnloadNow, the scene passed as "before" is already gone and reads as
// invalid.
void SetActive(int handle) {
  State& s = S();
  if (s.active == handle) return;
  Scene before(s.active);
  s.active = handle;
  SceneManager::activeSceneChanged.Invoke(before, Scene(handle));
}

// The loop takes the front root afresh on each turn because a teardown can change the list; it
// ends only if TearDown removes the root from it. The scene leaves both tables before any event,
// so sceneUnloaded listeners get a handle that is no longer valid. With scenes 1 and 2 loaded and
// 1 active, unloading 1 makes 2 active; unloading 2 then leaves 0.
void UnloadNow(int handle) {
  State& s = S();
  SceneData* d = SceneAccess::Get(handle);
  if (!d) return;
  // Tear down roots last to first is not required; keep the scene order.
  while (!d->roots.empty()) {
    GameObject* root = d->roots.front().get();
    SceneAccess::TearDown(root);
  }
  std::erase(s.loaded, handle);
  s.scenes.erase(handle);
  if (s.active == handle) SetActive(s.loaded.empty() ? 0 : s.loaded.front());
  SceneManager::sceneUnloaded.Invoke(Scene(handle));
}

// An unknown name returns before anything is unloaded, so a mistyped Single load leaves the
// current scenes in place. A build that fails or throws is logged, yet the scene stays loaded,
// sceneLoaded still fires and a valid Scene is returned.
Scene LoadNow(const std::string& name, LoadSceneMode mode) {
  State& s = S();
  auto it = s.sources.find(name);
  if (it == s.sources.end()) {
    Debug::LogError("Scene '" + name +
                    "' couldn't be loaded because it is not known to the game (no such scene in content).");
    return Scene();
  }
  if (mode == LoadSceneMode::Single) {
    // A copy, because UnloadNow erases from s.loaded during the loop.
    std::vector<int> old = s.loaded;
    for (int h : old) UnloadNow(h);
  }
  int h = NewScene(name, it->second.buildIndex, false);
  bool first = s.active == 0;
  // Done before the build, so code that asks for the active scene while building gets this one and
  // no default scene is made.
  if (first) SetActive(h);
  bool ok = true;
  try {
    CallbackScope scope;
    ok = it->second.build(Scene(h));
  } catch (...) {
    Debug::LogCurrentException("loading scene " + name);
    ok = false;
  }
  if (!ok) Debug::LogError("Scene '" + name + "' was loaded with errors.");
  if (mode == LoadSceneMode::Single) SetActive(h);
  Time::MarkLevelLoaded();
  SceneManager::sceneLoaded.Invoke(Scene(h), mode);
  return Scene(h);
}
}  // namespace

SceneData* SceneAccess::Get(int handle) {
  auto it = S().scenes.find(handle);
  return it == S().scenes.end() ? nullptr : it->second.get();
}

// With nothing loaded, this creates an empty "Untitled" scene, so a caller can place objects
// before any load.
int SceneAccess::ActiveOrDefault() {
  State& s = S();
  if (s.active == 0 || !Get(s.active)) {
    int h = s.loaded.empty() ? NewScene("Untitled", -1, false) : s.loaded.front();
    SetActive(h);
  }
  return s.active;
}

std::vector<int> SceneAccess::LiveScenes() {
  std::vector<int> out = S().loaded;
  if (S().persistent) out.push_back(S().persistent);
  return out;
}

int SceneAccess::LiveSceneCount() { return static_cast<int>(S().loaded.size()) + (S().persistent ? 1 : 0); }

// Pairs with LiveSceneCount to walk the scenes without building a vector; the persistent scene
// comes last. With loaded {3, 5} and persistent 4, indexes 0, 1, 2 give 3, 5, 4. The index must
// not be negative.
int SceneAccess::LiveSceneAt(int index) {
  const auto& loaded = S().loaded;
  return index < static_cast<int>(loaded.size()) ? loaded[static_cast<std::size_t>(index)] : S().persistent;
}

bool Scene::IsValid() const { return handle != 0 && SceneAccess::Get(handle) != nullptr; }
// False for the persistent scene, which is why SetActiveScene and UnloadSceneAsync refuse it.
bool Scene::isLoaded() const {
  SceneData* d = SceneAccess::Get(handle);
  return d && !d->persistent;
}
std::string Scene::name() const {
  SceneData* d = SceneAccess::Get(handle);
  return d ? d->name : std::string();
}
int Scene::buildIndex() const {
  SceneData* d = SceneAccess::Get(handle);
  return d ? d->buildIndex : -1;
}
size_t Scene::rootCount() const {
  SceneData* d = SceneAccess::Get(handle);
  return d ? d->roots.size() : 0;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  if (SceneData* d = SceneAccess::Get(handle))
    for (auto& r : d->roots) out.push_back(r.get());
  return out;
}

// Registering a name again replaces its earlier source.
void SceneManager::RegisterScene(std::string name, SceneSource source, int buildIndex) {
  S().sources[std::move(name)] = Source{std::move(source), buildIndex};
}
bool SceneManager::IsRegistered(std::string_view name) { return S().sources.count(name) > 0; }

int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }
Scene SceneManager::GetSceneAt(int index) {
  if (index < 0 || index >= sceneCount()) return Scene();
  return Scene(S().loaded[static_cast<size_t>(index)]);
}
Scene SceneManager::GetSceneByName(std::string_view name) {
  for (int h : S().loaded)
    if (SceneAccess::Get(h)->name == name) return Scene(h);
  return Scene();
}
Scene SceneManager::GetActiveScene() { return Scene(S().active); }
bool SceneManager::SetActiveScene(Scene scene) {
  if (!scene.isLoaded()) {
    Debug::LogError("SceneManager.SetActiveScene failed; the scene is not loaded.");
    return false;
  }
  SetActive(scene.GetHandle());
  return true;
}
Scene SceneManager::CreateScene(std::string name) {
  int h = NewScene(std::move(name), -1, false);
  if (S().active == 0) SetActive(h);
  return Scene(h);
}
Scene SceneManager::PersistentScene() {
  State& s = S();
  if (!s.persistent) s.persistent = NewScene("DontDestroyOnLoad", -1, true);
  return Scene(s.persistent);
}

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  return LoadNow(std::string(name), mode);
}

// The name is not checked here; an unknown one shows up as op->failed when the operation runs.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  PendingOp p;
  p.op = op;
  p.load = true;
  p.name = std::string(name);
  p.mode = mode;
  p.framesLeft = std::max(1, operationFrames);
  S().pending.push_back(std::move(p));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  auto op = std::make_shared<AsyncOperation>();
  if (!scene.isLoaded()) {
    Debug::LogError("Unloading the scene failed: it is not loaded.");
    op->failed = true;
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  PendingOp p;
  p.op = op;
  p.load = false;
  p.target = scene.GetHandle();
  p.framesLeft = std::max(1, operationFrames);
  S().pending.push_back(std::move(p));
  return op;
}

// Takes ownership; if the scene is gone, the root is destroyed on return and the result is null.
GameObject* SceneManager::AddRoot(Scene scene, std::unique_ptr<GameObject> root) {
  SceneData* d = SceneAccess::Get(scene.GetHandle());
  if (!d || !root) return nullptr;
  GameObject* raw = root.get();
  d->roots.push_back(std::move(root));
  SceneAccess::Attach(raw, d->handle);
  SceneAccess::Refresh(raw);
  return raw;
}

// Waking one root can destroy another further down the list, hence the Alive test before each
// Refresh.
void SceneManager::AddRoots(Scene scene, std::vector<std::unique_ptr<GameObject>> roots) {
  SceneData* d = SceneAccess::Get(scene.GetHandle());
  if (!d) return;
  std::vector<GameObject*> added;
  for (auto& root : roots) {
    if (!root) continue;
    added.push_back(root.get());
    d->roots.push_back(std::move(root));
    SceneAccess::Attach(added.back(), d->handle);
  }
  // Only now does anything wake: each object's Awake sees the whole scene.
  for (GameObject* raw : added)
    if (Alive(raw)) SceneAccess::Refresh(raw);
}

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene) {
  if (!Alive(go)) {
    Debug::LogError("MoveGameObjectToScene: the object is missing or destroyed.");
    return;
  }
  if (go->parent()) {
    Debug::LogError("MoveGameObjectToScene: '" + go->Path() + "' is not a root object; only root objects can move.");
    return;
  }
  if (!go->IsLive()) {
    Debug::LogError("MoveGameObjectToScene: '" + go->name + "' is a template, not in a scene; instantiate it instead.");
    return;
  }
  // A UI object in another scene is found in another order among objects of the same name.
  if (go->transform()->IsRect()) GameObject::NoteUiChange();
  // Looked up through Get rather than isLoaded, so the persistent scene is a valid destination.
  SceneData* d = SceneAccess::Get(scene.GetHandle());
  if (!d) {
    Debug::LogError("MoveGameObjectToScene: the scene for '" + go->name + "' is not loaded.");
    return;
  }
  if (go->scene() == scene) return;
  std::unique_ptr<GameObject> owned = go->DetachFromParent();
  if (!owned) return;
  d->roots.push_back(std::move(owned));
  SceneAccess::Attach(go, d->handle);  // live before and after: no activation change
}

void SceneManager::ProgressOperations() {
  State& s = S();
  if (s.pending.empty()) return;
  // Operations run one after another, in request order.
  std::vector<PendingOp> ready;
  for (auto& p : s.pending) {
    if (--p.framesLeft > 0) {
      // Progress stays below 0.9 while waiting. With operationFrames 4, successive calls give
      // 0.225, 0.45 and 0.675, and the fourth runs the operation and sets 1.
      p.op->progress = 0.9f * (1.0f - static_cast<float>(p.framesLeft) / static_cast<float>(std::max(1, operationFrames)));
    }
  }
  auto it = std::stable_partition(s.pending.begin(), s.pending.end(),
                                  [](const PendingOp& p) { return p.framesLeft > 0; });
  // Ready operations leave the queue before they run, since builds and listeners may request more;
  // those are appended to s.pending and first counted down in the next call.
  std::move(it, s.pending.end(), std::back_inserter(ready));
  s.pending.erase(it, s.pending.end());
  for (auto& p : ready) {
    if (p.load) {
      Scene sc = LoadNow(p.name, p.mode);
      p.op->scene = sc;
      p.op->failed = !sc.IsValid();
    } else {
      // An earlier operation, such as a Single load in this same batch, may already have unloaded
      // the target.
      if (SceneAccess::Get(p.target)) UnloadNow(p.target);
      else p.op->failed = true;
    }
    p.op->progress = 1;
    p.op->isDone = true;
    // Invoked last, so handlers see the final scene, failed and isDone values.
    p.op->completed.Invoke(*p.op);
  }
}

// Tears objects down without firing the scene events. Registered sources and nextHandle are kept,
// so scenes can be loaded again by name and handles from before the reset stay invalid.
void SceneManager::Reset() {
  State& s = S();
  s.pending.clear();
  std::vector<int> all = s.loaded;
  if (s.persistent) all.push_back(s.persistent);
  for (int h : all) {
    SceneData* d = SceneAccess::Get(h);
    if (!d) continue;
    while (!d->roots.empty()) SceneAccess::TearDown(d->roots.front().get());
  }
  s.scenes.clear();
  s.loaded.clear();
  s.active = 0;
  s.persistent = 0;
  operationFrames = 1;
}

}  // namespace engine
