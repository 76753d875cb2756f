#include "platform/engine/GameObject.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatch.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneInternal.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"

namespace engine {

// ---------------------------------------------------------------- Component / Behaviour

namespace detail {
namespace {
int castIndices = 0;
/// Spare slots a kind gets beyond the indices issued: types first asked about later (often in
/// the middle of a stage) then find their slot without the kind's list growing in that frame.
constexpr size_t spareCastSlots = 32;
}  // namespace

int NextCastIndex() { return castIndices++; }

void GrowKind(ComponentKind& kind, size_t index) {
  const size_t need = std::max(index + 1, static_cast<size_t>(castIndices));
  kind.offsets.resize(need + spareCastSlots, ComponentKind::unknown);
}

ComponentKind& KindOfType(const Component& c) {
  static std::unordered_map<std::type_index, ComponentKind> kinds;
  auto [it, made] = kinds.try_emplace(std::type_index(typeid(c)));
  // A new kind gets its room now, with the map entry, rather than at its first cast.
  if (made) GrowKind(it->second, 0);
  c.kind = &it->second;
  return *c.kind;
}
}  // namespace detail

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }
const std::string& Component::tag() const {
  static const std::string none;
  return owner ? owner->tag : none;
}
bool Component::CompareTag(std::string_view t) const { return owner && owner->tag == t; }

Behaviour::~Behaviour() {
  World::UnregisterBehaviour(this);
  if (!routines.empty()) Routines::StopAllOf(this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabledSelf && gameObject() && gameObject()->activeInHierarchy() && !IsDestroyed();
}

void Behaviour::StopAllCoroutines() { Routines::StopAllOf(this); }

namespace {
std::string Where(const Component* c, const char* what) {
  std::string where = what;
  if (c && c->gameObject()) where += " of " + c->gameObject()->name;
  return where;
}

/// Calls a lifecycle callback of `b` inside an error boundary. The text naming the callback is
/// built only when it has to be logged: pooled objects go through these callbacks every spawn
/// and despawn, and a steady frame builds no strings.
void Call(Behaviour* b, const char* what, void (Behaviour::*callback)()) {
  CallbackScope scope;
  try {
    (b->*callback)();
  } catch (...) {
    Debug::LogCurrentException(Where(b, what));
  }
}

void Enable(Behaviour* b);
void Disable(Behaviour* b);

/// Objects torn down while game code was running (DestroyImmediate from a callback): out of their
/// scene already, their memory kept until the end of the frame.
std::vector<std::unique_ptr<Object>>& Parked() {
  static std::vector<std::unique_ptr<Object>> parked;
  return parked;
}

/// Frees a torn-down object now, or at the end of the frame when game code is running.
void Release(std::unique_ptr<Object> gone) {
  if (gone && detail::callbackDepth > 0) Parked().push_back(std::move(gone));
}

/// Visits the elements of an owning list in order while the visits may add, remove or move
/// elements: after each visit the walk finds its place again by the element it visited, and
/// starts over when that one is gone (every visit made this way may be repeated harmlessly).
/// `visit` returns false to stop.
template <class T, class Visit>
void WalkChanging(std::vector<std::unique_ptr<T>>& list, Visit visit) {
  for (size_t i = 0; i < list.size(); ++i) {
    T* item = list[i].get();
    if (!visit(item)) return;
    if (i < list.size() && list[i].get() == item) continue;
    auto it = std::find_if(list.begin(), list.end(), [item](const std::unique_ptr<T>& p) { return p.get() == item; });
    i = it == list.end() ? static_cast<size_t>(-1) : static_cast<size_t>(it - list.begin());
  }
}
}  // namespace

namespace detail {
void FreeParked() {
  while (!Parked().empty()) {
    std::vector<std::unique_ptr<Object>> batch = std::move(Parked());
    Parked().clear();
    batch.clear();  // destructors may park more
  }
}
}  // namespace detail

struct Lifecycle {
  static void Activate(Behaviour* b) {
    if (b->IsDestroyed()) return;
    if (!b->awoken) {
      b->awoken = true;
      World::RegisterBehaviour(b);
      Call(b, "Awake", &Behaviour::Awake);
    }
    if (b->enabledSelf && !b->enabledNow && b->gameObject()->activeInHierarchy() && !b->IsDestroyed())
      Enable(b);
  }
  static void Enable(Behaviour* b) {
    b->enabledNow = true;
    Call(b, "OnEnable", &Behaviour::OnEnable);
    if (!b->started && !b->IsDestroyed()) World::RequestStart(b);
  }
  static void Disable(Behaviour* b) {
    if (!b->enabledNow) return;
    b->enabledNow = false;
    Routines::StopAllOf(b);
    Call(b, "OnDisable", &Behaviour::OnDisable);
  }
  static void DestroyCallback(Behaviour* b) {
    if (!b->awoken) return;
    b->awoken = false;  // once only
    Routines::StopAllOf(b);
    Call(b, "OnDestroy", &Behaviour::OnDestroy);
    World::UnregisterBehaviour(b);
  }
};

namespace {
void Enable(Behaviour* b) { Lifecycle::Enable(b); }
void Disable(Behaviour* b) { Lifecycle::Disable(b); }
}  // namespace

void Behaviour::SetEnabled(bool value) {
  if (enabledSelf == value) return;
  enabledSelf = value;
  GameObject* go = gameObject();
  if (!go || !go->activeInHierarchy() || IsDestroyed()) return;
  if (value) {
    if (!awoken) Lifecycle::Activate(this);
    else if (!enabledNow) Enable(this);
  } else {
    Disable(this);
  }
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string n) : Object(std::move(n)) {
  auto t = std::make_unique<Transform>();
  SetTypeInfo(*t, &detail::componentTypeInfo<Transform>);
  t->owner = this;
  transformPtr = t.get();
  components.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children first, then components last to first.
  children.clear();
  while (!components.empty()) components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  if (parent && parent->gameObject()) {
    GameObject* p = parent->gameObject();
    p->AttachChild(std::move(go), p->children.size());
  } else {
    SceneManager::AddRoot(Scene(SceneAccess::ActiveOrDefault()), std::move(go));
  }
  return raw;
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

Scene GameObject::scene() const { return Scene(sceneHandle); }
bool GameObject::IsLive() const { return sceneHandle != 0; }

void GameObject::SetActive(bool value) {
  if (activeOwn == value) return;
  activeOwn = value;
  const bool before = activeTree;
  RefreshActive();
  // The callbacks may have destroyed the object; its memory stays until the frame's end.
  if (activeTree != before && !IsDestroyed()) transformPtr->OnActiveInHierarchyChanged();
}

void GameObject::SetTypeInfo(Component& c, const detail::ComponentTypeInfo* info) { c.typeInfo = info; }

void detail::CopyPose(const Component& from, Component& to) {
  CopyFields(static_cast<const Transform&>(from), static_cast<Transform&>(to));
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> c) {
  if (!c) return nullptr;
  Component* raw = c.get();
  if (dynamic_cast<Transform*>(raw)) {
    ReplaceTransform(std::move(c));
    return raw;
  }
  c->owner = this;
  components.push_back(std::move(c));
  // A type seen for the first time gets its cast table now, when the object is made, rather than
  // at its first cast (often a later frame of play, which then allocates).
  detail::KindOf(*raw);
  if (activeTree && raw->IsBehaviour()) Lifecycle::Activate(static_cast<Behaviour*>(raw));
  else if (IsLive() && raw->IsBehaviour()) {
    // Inactive object: Awake waits for activation.
  }
  return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> c) {
  auto* t = static_cast<Transform*>(c.get());
  Transform* old = transformPtr;
  t->CopyPoseFrom(*old);
  t->owner = this;
  t->TakeIdentityOf(*old);  // Refs to the old transform read the new one
  std::unique_ptr<Component> gone = std::exchange(components[0], std::move(c));
  transformPtr = t;
  t->parentLink = parentObject ? parentObject->transformPtr : nullptr;
  for (auto& ch : children) ch->transformPtr->parentLink = t;
  if (t->IsRect()) ++uiChanges;
  gone->MarkDestroyed();
  Release(std::move(gone));
}

void GameObject::SetSceneRecursive(int handle) {
  sceneHandle = handle;
  for (auto& ch : children) ch->SetSceneRecursive(handle);
}

void GameObject::RefreshActive() {
  bool should = activeOwn && sceneHandle != 0 && !IsDestroyed() &&
                (parentObject ? parentObject->activeTree : true);
  if (should == activeTree) return;
  activeTree = should;
  if (transformPtr->IsRect()) ++uiChanges;
  // Callbacks may change the state again (then the newer change has done the rest), or add,
  // remove and move components and children.
  WalkChanging(components, [&](Component* c) {
    if (activeTree != should) return false;
    if (c->IsBehaviour()) {
      if (should) Lifecycle::Activate(static_cast<Behaviour*>(c));
      else Disable(static_cast<Behaviour*>(c));
    }
    return true;
  });
  WalkChanging(children, [&](GameObject* ch) {
    if (activeTree != should) return false;
    ch->RefreshActive();
    return true;
  });
}

void GameObject::SetParentObject(GameObject* p) {
  parentObject = p;
  transformPtr->parentLink = p ? p->transformPtr : nullptr;
}

void GameObject::LinkChild(std::unique_ptr<GameObject> child, size_t index) {
  GameObject* raw = child.get();
  raw->SetParentObject(this);
  index = std::min(index, children.size());
  children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  raw->SetSceneRecursive(sceneHandle);
  transformPtr->OnTransformChildrenChanged();
}

void GameObject::AttachChild(std::unique_ptr<GameObject> child, size_t index) {
  GameObject* raw = child.get();
  LinkChild(std::move(child), index);
  raw->NotifyTransformsParentChanged();
  raw->RefreshActive();
}

void GameObject::NotifyTransformsParentChanged() {
  // Engine code only (a rect transform re-placing itself): nothing here changes the hierarchy.
  transformPtr->OnTransformParentChanged();
  for (auto& ch : children) ch->NotifyTransformsParentChanged();
}

void GameObject::NotifyBehavioursParentChanged() {
  // Every active, enabled behaviour of the tree is collected first: the callbacks may move,
  // disable or destroy anything.
  Dispatch::SendToTree<Behaviour>(this, [](Behaviour& b) { b.OnTransformParentChanged(); },
                                  "OnTransformParentChanged");
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parentObject) list = &parentObject->children;
  else if (SceneData* d = SceneAccess::Get(sceneHandle)) list = &d->roots;
  if (!list) return nullptr;
  for (auto it = list->begin(); it != list->end(); ++it) {
    if (it->get() == this) {
      std::unique_ptr<GameObject> self = std::move(*it);
      list->erase(it);
      if (parentObject) parentObject->transformPtr->OnTransformChildrenChanged();
      SetParentObject(nullptr);
      return self;
    }
  }
  return nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& ch : cur->children)
      if (ch->name == part) {
        next = ch.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
  std::string p = name;
  for (const GameObject* g = parentObject; g; g = g->parentObject) p = g->name + "/" + p;
  return p;
}

void GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
  struct Walk {
    static bool Go(const GameObject& g, bool inc, const std::function<bool(const GameObject&)>& f) {
      if (!inc && !g.activeInHierarchy() && g.IsLive()) return true;
      if (!inc && !g.IsLive() && !g.activeSelf()) return true;
      if (!f(g)) return false;
      for (auto& ch : g.children)
        if (!Go(*ch, inc, f)) return false;
      return true;
    }
  };
  Walk::Go(*this, includeInactive, fn);
}

namespace {
using Match = bool (*)(const GameObject&, std::string_view);

/// The first live object of the tree under `g` (itself included) that matches, skipping inactive
/// branches as VisitTree does; recursive without a std::function, so a lookup allocates nothing.
GameObject* FindUnder(const GameObject& g, Match match, std::string_view key) {
  if (!g.activeInHierarchy() && g.IsLive()) return nullptr;
  if (!g.activeSelf() && !g.IsLive()) return nullptr;
  if (match(g, key) && !g.IsDestroyed()) return const_cast<GameObject*>(&g);
  for (std::size_t i = 0; i < g.childCount(); ++i)
    if (GameObject* found = FindUnder(*g.GetChild(i), match, key)) return found;
  return nullptr;
}

GameObject* FindIn(Match match, std::string_view key) {
  for (int i = 0; i < SceneAccess::LiveSceneCount(); ++i)
    for (auto& r : SceneAccess::Roots(SceneAccess::LiveSceneAt(i)))
      if (GameObject* found = FindUnder(*r, match, key)) return found;
  return nullptr;
}

/// Whether `g`'s path ("Root/Child/Leaf") is `path`, compared from the leaf up without building it.
bool PathIs(const GameObject& g, std::string_view path) {
  const GameObject* node = &g;
  while (node != nullptr) {
    const std::string& n = node->name;
    if (path.size() < n.size() || path.substr(path.size() - n.size()) != n) return false;
    path.remove_suffix(n.size());
    node = node->parent();
    if (node == nullptr) return path.empty();
    if (path.empty() || path.back() != '/') return false;
    path.remove_suffix(1);
  }
  return path.empty();
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view p = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
    return FindIn(PathIs, p);
  }
  return FindIn([](const GameObject& g, std::string_view k) { return g.name == k; }, nameOrPath);
}

namespace {
/// FindUnder for several names at once: the walk is Find's (same order, same pruning), and each
/// name keeps the first object that matches it; the walk ends when every name has its object.
/// Returns the number of names still without an object.
size_t FindEachUnder(const GameObject& g, std::span<const std::string_view> names, std::span<GameObject*> found,
                     size_t missing) {
  // The cheap tests first: the flags and the name's length are in the object itself.
  if (!g.activeInHierarchy() && g.IsLive()) return missing;
  if (!g.activeSelf() && !g.IsLive()) return missing;
  for (size_t i = 0; i < names.size(); ++i) {
    if (found[i] == nullptr && g.name.size() == names[i].size() && g.name == names[i] && !g.IsDestroyed()) {
      found[i] = const_cast<GameObject*>(&g);
      if (--missing == 0) return 0;
    }
  }
  for (std::size_t i = 0; i < g.childCount() && missing > 0; ++i) missing = FindEachUnder(*g.GetChild(i), names, found, missing);
  return missing;
}
}  // namespace

std::uint64_t GameObject::UiChanges() { return uiChanges; }

void GameObject::FindEach(std::span<const std::string_view> names, std::span<GameObject*> found) {
  const size_t n = std::min(names.size(), found.size());
  for (size_t i = 0; i < n; ++i) found[i] = nullptr;
  size_t missing = n;
  for (int i = 0; i < SceneAccess::LiveSceneCount() && missing > 0; ++i)
    for (auto& r : SceneAccess::Roots(SceneAccess::LiveSceneAt(i))) {
      missing = FindEachUnder(*r, names.first(n), found.first(n), missing);
      if (missing == 0) break;
    }
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FindIn([](const GameObject& g, std::string_view k) { return g.tag == k; }, tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (int h : SceneAccess::LiveScenes())
    for (auto& r : SceneAccess::Roots(h))
      r->VisitTree(false, [&](const GameObject& g) {
        if (!g.IsDestroyed() && g.tag == tag) out.push_back(const_cast<GameObject*>(&g));
        return true;
      });
  return out;
}

// ---------------------------------------------------------------- destruction

struct Teardown {
  static void MarkTree(GameObject* g) {
    if (!g->IsDestroyed()) g->MarkDestroyed();
    for (auto& c : g->components)
      if (!c->IsDestroyed()) c->MarkDestroyed();
    for (auto& ch : g->children) MarkTree(ch.get());
  }
  static void DisableTree(GameObject* g) {
    if (g->transformPtr->IsRect()) ++GameObject::uiChanges;
    g->activeTree = false;
    WalkChanging(g->components, [](Component* c) {
      if (c->IsBehaviour()) Lifecycle::Disable(static_cast<Behaviour*>(c));
      return true;
    });
    WalkChanging(g->children, [](GameObject* ch) {
      DisableTree(ch);
      return true;
    });
  }
  static void DestroyTree(GameObject* g) {
    WalkChanging(g->components, [](Component* c) {
      if (c->IsBehaviour()) Lifecycle::DestroyCallback(static_cast<Behaviour*>(c));
      return true;
    });
    WalkChanging(g->children, [](GameObject* ch) {
      DestroyTree(ch);
      return true;
    });
  }
  static void Object(GameObject* g) {
    MarkTree(g);
    DisableTree(g);
    DestroyTree(g);
    Release(g->DetachFromParent());
  }
  static void OneComponent(Component* c) {
    GameObject* g = c->gameObject();
    if (!c->IsDestroyed()) c->MarkDestroyed();
    if (c->IsBehaviour()) {
      Lifecycle::Disable(static_cast<Behaviour*>(c));
      Lifecycle::DestroyCallback(static_cast<Behaviour*>(c));
    }
    if (!g) return;
    auto& list = g->components;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == c) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        Release(std::move(owned));
        break;
      }
  }
};

void SceneAccess::TearDown(GameObject* go) { Teardown::Object(go); }

void Destroy(Object* object) {
  if (!object || object->IsDestroyed()) return;
  if (auto* g = dynamic_cast<GameObject*>(object)) {
    Teardown::MarkTree(g);
    World::QueueDestroy(g);
    return;
  }
  if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c) && c->gameObject() && c->gameObject()->transform() == c) {
      Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
      return;
    }
    c->MarkDestroyed();
    World::QueueDestroy(c);
    return;
  }
  object->MarkDestroyed();  // assets and other plain objects: no owner to remove them from
}

void Destroy(Object* object, float delay) {
  if (!object) return;
  if (delay <= 0) {
    Destroy(object);
    return;
  }
  Ref<Object> ref(object);
  DelayedCalls::Add(delay, [ref] {
    if (Object* o = ref.Get()) Destroy(o);
  });
}

void DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* g = dynamic_cast<GameObject*>(object)) {
    Teardown::Object(g);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->gameObject() && c->gameObject()->transform() == c) {
      Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
      return;
    }
    Teardown::OneComponent(c);
  } else {
    object->MarkDestroyed();
  }
}

namespace detail {
void DestroyQueued(Object* o) {
  if (auto* g = dynamic_cast<GameObject*>(o)) Teardown::Object(g);
  else if (auto* c = dynamic_cast<Component*>(o)) Teardown::OneComponent(c);
}
}  // namespace detail

// ---------------------------------------------------------------- instantiate

namespace {
std::unique_ptr<GameObject> CloneTree(const GameObject& src, std::unordered_map<Object*, Object*>& map);
}  // namespace

namespace detail {
struct CopiedRefs {
  std::unordered_set<RefBase*> refs;
};
void RegisterCopiedRef(RefBase* ref) {
  if (copiedRefs) copiedRefs->refs.insert(ref);
}
void ForgetCopiedRef(RefBase* ref) {
  if (copiedRefs) copiedRefs->refs.erase(ref);
}
bool CopyingRefs() { return copiedRefs != nullptr; }
}  // namespace detail

struct CloneAccess {
  /// Adds as the last child without running callbacks yet.
  static void PlaceUnder(GameObject* p, std::unique_ptr<GameObject> child) {
    child->SetParentObject(p);
    p->children.push_back(std::move(child));
    p->transformPtr->OnTransformChildrenChanged();
  }
  static void NotifyTransforms(GameObject* g) { g->NotifyTransformsParentChanged(); }
  static std::unique_ptr<GameObject> Clone(const GameObject& src, std::unordered_map<Object*, Object*>& map) {
    std::unique_ptr<GameObject> dst(new GameObject(src.name));
    dst->tag = src.tag;
    dst->layer = src.layer;
    dst->activeOwn = src.activeOwn;
    map[const_cast<GameObject*>(&src)] = dst.get();
    for (size_t i = 0; i < src.components.size(); ++i) {
      const Component* c = src.components[i].get();
      if (c->IsDestroyed()) continue;
      // A fresh component of the same type with the original's listed fields (FieldCopy.h); the
      // engine's own state of it travels here: its name and, for a behaviour, the enabled flag.
      std::unique_ptr<Component> copy = c->CloneComponent();
      if (!copy) {
        Debug::LogError("Instantiate: component " + Demangle(typeid(*c).name()) + " on '" + src.name +
                        "' cannot be copied; the copy has none.");
        continue;
      }
      copy->name = c->name;
      if (c->IsBehaviour())
        static_cast<Behaviour*>(copy.get())->enabledSelf = static_cast<const Behaviour*>(c)->enabledSelf;
      copy->owner = dst.get();
      map[const_cast<Component*>(c)] = copy.get();
      if (i == 0) {
        dst->components[0] = std::move(copy);
        dst->transformPtr = static_cast<Transform*>(dst->components[0].get());
      } else {
        dst->components.push_back(std::move(copy));
      }
    }
    for (auto& ch : src.children) {
      if (ch->IsDestroyed()) continue;
      auto c = Clone(*ch, map);
      c->SetParentObject(dst.get());
      dst->children.push_back(std::move(c));
    }
    return dst;
  }
};

namespace {
std::unique_ptr<GameObject> CloneTree(const GameObject& src, std::unordered_map<Object*, Object*>& map) {
  return CloneAccess::Clone(src, map);
}

GameObject* InstantiateImpl(const GameObject* original, Transform* parent, bool worldPositionStays,
                            std::unordered_map<Object*, Object*>& map) {
  if (!original) {
    Debug::LogError("Instantiate: the object to copy is null.");
    return nullptr;
  }
  if (original->IsDestroyed()) {
    Debug::LogError("Instantiate: the object to copy has been destroyed.");
    return nullptr;
  }
  // Every Ref set while copying is registered (copies made inside component copies included).
  detail::CopiedRefs refs;
  detail::CopiedRefs* outer = std::exchange(detail::copiedRefs, &refs);
  std::unique_ptr<GameObject> copy;
  try {
    copy = CloneTree(*original, map);
  } catch (...) {
    detail::copiedRefs = outer;
    Debug::LogCurrentException("Instantiate");
    return nullptr;
  }
  detail::copiedRefs = outer;
  RefRemapAccess::Remap(refs.refs, map);

  // Placement: the original's local pose under the parent, or its world pose at the root.
  // Attached without activation first; the transforms hear of their new parent, then the world
  // pose is set when it is kept, then the copy is made live.
  // A rect transform that has not placed itself yet (a template fresh from content) is brought
  // in step first; that changes no placement, only what its localPosition says of it.
  for (Transform* t = const_cast<Transform*>(original->transform()); t; t = t->parent()) t->BringPoseInStep();
  Vector3 worldPos = original->transform()->position();
  Quaternion worldRot = original->transform()->rotation();
  GameObject* raw = copy.get();
  GameObject* p = parent ? parent->gameObject() : nullptr;
  int sceneHandle = p ? p->scene().GetHandle() : SceneAccess::ActiveOrDefault();
  if (p) CloneAccess::PlaceUnder(p, std::move(copy));
  else SceneAccess::Roots(sceneHandle).push_back(std::move(copy));
  SceneAccess::Attach(raw, sceneHandle);
  CloneAccess::NotifyTransforms(raw);
  if (!p || worldPositionStays) {
    raw->transform()->SetPosition(worldPos);
    raw->transform()->SetRotation(worldRot);
  }
  SceneAccess::Refresh(raw);
  return raw;
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  std::unordered_map<Object*, Object*> map;
  return InstantiateImpl(original, parent, false, map);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  std::unordered_map<Object*, Object*> map;
  return InstantiateImpl(original, parent, worldPositionStays, map);
}

namespace detail {
Component* InstantiateComponent(const Component* original, Transform* parent) {
  if (!original || !original->gameObject()) {
    Debug::LogError("Instantiate: the component to copy is null or has no object.");
    return nullptr;
  }
  std::unordered_map<Object*, Object*> map;
  GameObject* g = InstantiateImpl(original->gameObject(), parent, false, map);
  if (!g) return nullptr;
  auto it = map.find(const_cast<Component*>(original));
  return it == map.end() ? nullptr : static_cast<Component*>(it->second);
}
}  // namespace detail

void DontDestroyOnLoad(Object* object) {
  GameObject* g = dynamic_cast<GameObject*>(object);
  if (!g)
    if (auto* c = dynamic_cast<Component*>(object)) g = c->gameObject();
  if (!g || g->IsDestroyed()) return;
  while (g->parent()) g = g->parent();
  if (!g->IsLive()) {
    Debug::LogWarning("DontDestroyOnLoad only works for objects in a scene.");
    return;
  }
  SceneManager::MoveGameObjectToScene(g, SceneManager::PersistentScene());
}

}  // namespace engine
