#include "platform/pool/ObjectPool.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransform.h"

namespace pool {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {
struct Record {
  Ref<GameObject> instance;
  uint64_t prefab = 0;
  bool spawned = false;
};

struct PoolState {
  Ref<GameObject> root;
  std::map<uint64_t, Record> records;                    // by instance id
  std::map<uint64_t, std::vector<Ref<GameObject>>> free;  // by template id, last despawned last
  std::map<uint64_t, size_t> copies;  // by template id: copies made (the room its free list has)
};

PoolState& S() {
  static PoolState s;
  return s;
}

/// Forgets copies that were destroyed.
void Sweep() {
  PoolState& s = S();
  std::erase_if(s.records, [](const auto& kv) { return !kv.second.instance; });
  for (auto& [id, list] : s.free) std::erase_if(list, [](const Ref<GameObject>& r) { return !r; });
}

/// Moves a parked copy to the root of the active scene (SetParent(nullptr) alone leaves it at the
/// root of the pool's persistent scene).
void ToActiveSceneRoot(GameObject* g) {
  g->transform()->SetParent(nullptr, false);
  engine::Scene active = engine::SceneManager::GetActiveScene();
  if (!active.IsValid()) active = engine::SceneManager::CreateScene("Untitled");  // none loaded
  engine::SceneManager::MoveGameObjectToScene(g, active);
}

void MarkParentLayout(GameObject* g) {
  if (auto* r = engine::RectTransform::Of(g->transform())) engine::LayoutRebuilder::MarkLayoutForRebuild(r);
}
}  // namespace

Transform* ObjectPool::Root() {
  PoolState& s = S();
  if (!s.root) {
    GameObject* g = GameObject::Create("[Pool]");
    engine::DontDestroyOnLoad(g);
    g->SetActive(false);
    s.root = g;
  }
  return s.root->transform();
}

GameObject* ObjectPool::Take(const GameObject* prefab) {
  if (!prefab || prefab->IsDestroyed()) {
    engine::Debug::LogError("ObjectPool.Spawn: the template is missing.");
    return nullptr;
  }
  Sweep();
  PoolState& s = S();
  auto& list = s.free[prefab->GetInstanceID()];
  while (!list.empty()) {
    Ref<GameObject> r = list.back();
    list.pop_back();
    if (GameObject* g = r.Get()) {
      s.records[g->GetInstanceID()].spawned = true;
      return g;
    }
  }
  return Make(prefab, true);
}

GameObject* ObjectPool::Make(const GameObject* prefab, bool spawned) {
  // Made under the inactive root so that nothing of it runs before it is placed.
  GameObject* g = engine::Instantiate(prefab, Root());
  if (!g) return nullptr;
  g->name = prefab->name;
  g->SetActive(false);
  PoolState& s = S();
  s.records[g->GetInstanceID()] = Record{Ref<GameObject>(g), prefab->GetInstanceID(), spawned};
  // Room for every copy to come back: the template's free list and the root's children grow
  // here, where a copy is made, and never in the despawn of a copy (often in a busy frame of
  // play). Copies destroyed while out keep their room; a sweep of the records forgets them.
  const size_t copies = ++s.copies[prefab->GetInstanceID()];
  std::vector<Ref<GameObject>>& list = s.free[prefab->GetInstanceID()];
  if (list.capacity() < copies) list.reserve(std::max(copies, 2 * list.capacity()));
  Root()->gameObject()->ReserveChildren(s.records.size());
  return g;
}

void ObjectPool::Place(GameObject* g, const GameObject* prefab, Transform* parent) {
  if (parent && parent->gameObject() && !parent->gameObject()->IsDestroyed()) {
    g->transform()->SetParent(parent, false);
  } else {
    ToActiveSceneRoot(g);
  }
  g->transform()->CopyPoseFrom(*prefab->transform());
  // The template's anchors take effect in the new parent at once (and below, when the size changed).
  if (auto* r = engine::RectTransform::Of(g->transform())) r->SyncTree();
  MarkParentLayout(g);
}

GameObject* ObjectPool::Spawn(const GameObject* prefab, Transform* parent) {
  GameObject* g = Take(prefab);
  if (!g) return nullptr;
  Place(g, prefab, parent);
  g->SetActive(true);
  return g;
}

GameObject* ObjectPool::Spawn(const GameObject* prefab, engine::Vector3 position, engine::Quaternion rotation,
                              Transform* parent) {
  GameObject* g = Take(prefab);
  if (!g) return nullptr;
  Place(g, prefab, parent);
  g->transform()->SetPositionAndRotation(position, rotation);
  g->SetActive(true);
  return g;
}

bool ObjectPool::Despawn(GameObject* instance) {
  if (!engine::Alive(instance)) {
    engine::Debug::LogWarning("ObjectPool.Despawn: the object is missing or destroyed.");
    return false;
  }
  PoolState& s = S();
  auto it = s.records.find(instance->GetInstanceID());
  if (it == s.records.end()) {
    engine::Debug::LogWarning("ObjectPool.Despawn: '" + instance->Path() +
                              "' was not spawned from the pool; it is only deactivated.");
    instance->SetActive(false);
    return false;
  }
  if (!it->second.spawned) {
    engine::Debug::LogWarning("ObjectPool.Despawn: '" + instance->Path() + "' is already in the pool.");
    return false;
  }
  it->second.spawned = false;
  uint64_t prefab = it->second.prefab;
  Ref<GameObject> ref(instance);
  instance->SetActive(false);  // disable callbacks may destroy it
  if (!ref) return true;
  MarkParentLayout(instance);
  instance->transform()->SetParent(Root(), false);
  s.free[prefab].push_back(ref);
  return true;
}

void ObjectPool::WarmUp(const GameObject* prefab, int count) {
  if (!prefab || prefab->IsDestroyed()) return;
  Sweep();
  PoolState& s = S();
  while (static_cast<int>(s.free[prefab->GetInstanceID()].size()) < count) {
    GameObject* g = Make(prefab, false);
    if (!g) return;
    s.free[prefab->GetInstanceID()].emplace_back(g);
  }
}

bool ObjectPool::IsSpawned(const GameObject* instance) {
  if (!engine::Alive(instance)) return false;
  auto it = S().records.find(instance->GetInstanceID());
  return it != S().records.end() && it->second.spawned;
}

size_t ObjectPool::FreeCount(const GameObject* prefab) {
  if (!prefab) return 0;
  Sweep();
  auto it = S().free.find(prefab->GetInstanceID());
  return it == S().free.end() ? 0 : it->second.size();
}

size_t ObjectPool::SpawnedCount(const GameObject* prefab) {
  if (!prefab) return 0;
  Sweep();
  size_t n = 0;
  for (auto& [id, r] : S().records) n += r.prefab == prefab->GetInstanceID() && r.spawned;
  return n;
}

void ObjectPool::Reset() { S() = PoolState{}; }

void ObjectPool::Clear() {
  PoolState& s = S();
  for (auto& [id, list] : s.free)
    for (Ref<GameObject>& r : list)
      if (GameObject* g = r.Get()) engine::Destroy(g);
  s.free.clear();
  s.records.clear();
  s.copies.clear();
}

}  // namespace pool
