#pragma once
// Scene objects. A GameObject owns its components and its children; a Scene owns its roots.
// An object in a loaded scene is "live": its behaviours get lifecycle callbacks. A template
// (prefab) is an object tree outside every scene; it never gets callbacks and is copied with
// Instantiate.
//
// A GameObject always has a Transform as its first component. Adding a component whose type
// derives from Transform (a RectTransform) replaces the plain one, keeping the local pose, the
// hierarchy and the transform's identity (its instance id; Refs to it read the new one).
#include <functional>
#include <memory>
#include <string>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCopy.h"
#include "platform/engine/Scene.h"

namespace engine {

class Transform;

namespace detail {
/// T declares Update (or LateUpdate) itself or below Behaviour; unknown (a private override):
/// taken as declared.
template <class T>
constexpr bool DeclaresUpdate() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return false;
  } else if constexpr (requires { &T::Update; }) {
    return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
  } else {
    return true;
  }
}
template <class T>
constexpr bool DeclaresLateUpdate() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return false;
  } else if constexpr (requires { &T::LateUpdate; }) {
    return !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
  } else {
    return true;
  }
}
template <class T>
std::unique_ptr<Component> CopyComponent(const Component& original);
template <class T>
inline constexpr ComponentTypeInfo componentTypeInfo{&CopyComponent<T>, DeclaresUpdate<T>(), DeclaresLateUpdate<T>()};
/// The local pose of a transform of any kind, through Transform::Fields (Transform.h).
void CopyPose(const Component& from, Component& to);
}  // namespace detail

class GameObject final : public Object {
 public:
  /// A live object at the root of the active scene, or under `parent` (which decides its scene).
  static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
  /// A template: outside every scene, no callbacks until instantiated.
  static std::unique_ptr<GameObject> CreateTemplate(std::string name = "New Game Object");

  ~GameObject() override;

  Transform* transform() const { return transformPtr; }
  Scene scene() const;
  bool IsLive() const;

  std::string tag = "Untagged";
  int layer = 0;
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeOwn; }
  bool activeInHierarchy() const { return activeTree; }
  void SetActive(bool value);

  // Components.
  template <class T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>();
    SetTypeInfo(*c, &detail::componentTypeInfo<T>);
    T* raw = c.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
      ReplaceTransform(std::move(c));
    } else {
      AddComponentInstance(std::move(c));
    }
    return raw;
  }
  /// Adds a component made elsewhere. A Transform replaces the current one, as with
  /// AddComponent. Without type information (SetTypeInfo) Instantiate cannot copy it, and a
  /// behaviour takes part in the Update and LateUpdate passes.
  Component* AddComponentInstance(std::unique_ptr<Component> c);
  static void SetTypeInfo(Component& c, const detail::ComponentTypeInfo* info);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components)
      if (T* t = detail::ComponentAs<T>(c.get()); t && Findable(*c)) return t;
    return nullptr;
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components)
      if (T* t = detail::ComponentAs<T>(c.get()); t && Findable(*c)) out.push_back(t);
    return out;
  }
  /// Depth first, this object first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject& g) {
      if (!found) found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](const GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  /// This object, then its ancestors; inactive ones only with includeInactive.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false, bool excludeSelf = false) const {
    for (const GameObject* g = excludeSelf ? parentObject : this; g; g = g->parentObject) {
      if (!includeInactive && !g->activeInHierarchy()) continue;
      if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components; }

  /// A component removed on its own is no longer found; while the whole object is being
  /// destroyed its components still find each other (OnDisable and OnDestroy may use siblings).
  bool Findable(const Component& c) const { return !c.IsDestroyed() || IsDestroyed(); }

  // Hierarchy (the Transform exposes the same with Unity-style names).
  GameObject* parent() const { return parentObject; }
  size_t childCount() const { return children.size(); }
  GameObject* GetChild(size_t i) const { return i < children.size() ? children[i].get() : nullptr; }
  /// Makes room for `count` children, so that adding them later allocates nothing (a holder
  /// that children come back to, such as the pool's root).
  void ReserveChildren(size_t count) { children.reserve(count); }
  /// The child path "a/b/c" below this object, or nullptr.
  GameObject* FindChild(std::string_view path) const;
  /// "root/child/grandchild" from the scene root.
  std::string Path() const;

  /// Visits this object and its descendants depth first; `fn` returns false to stop.
  void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;

  /// Finds a live root-level-or-deeper object by name in the loaded scenes (first match).
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  /// Several Find calls by plain name (no '/') in one walk of the scenes: `found[i]` becomes what
  /// Find(names[i]) would return (nullptr when none). The spans must be of the same size.
  static void FindEach(std::span<const std::string_view> names, std::span<GameObject*> found);
  /// A count that moves whenever a UI object (one whose transform is a RectTransform) becomes
  /// active or inactive in the hierarchy, is destroyed, is moved to another parent or among its
  /// siblings, or takes a RectTransform. While it stands, a Find of a UI object's name gives the
  /// same answer as before (unless an object was renamed: renames are not counted). World objects
  /// (bullets, effects, chain units) never move it.
  static std::uint64_t UiChanges();
  /// Moves the count above (for the engine's hierarchy code).
  static void NoteUiChange() { ++uiChanges; }
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Transform;
  friend class World;
  friend class SceneManager;
  friend struct SceneAccess;
  friend struct Teardown;
  friend struct Lifecycle;
  friend struct CloneAccess;
  explicit GameObject(std::string name);
  void ReplaceTransform(std::unique_ptr<Component> t);
  /// Puts `child` under this object and into its scene without any callbacks.
  void LinkChild(std::unique_ptr<GameObject> child, size_t index);
  /// LinkChild, then the child's transforms hear of it and the child is activated there.
  void AttachChild(std::unique_ptr<GameObject> child, size_t index);
  /// After this object's parent changed: its transform and every transform below it hear it,
  /// top down.
  void NotifyTransformsParentChanged();
  /// The active, enabled behaviours of this tree hear that its parent changed (each once).
  void NotifyBehavioursParentChanged();
  std::unique_ptr<GameObject> DetachFromParent();
  void RefreshActive();
  void SetSceneRecursive(int sceneHandle);

  std::vector<std::unique_ptr<Component>> components;  // [0] is the Transform
  std::vector<std::unique_ptr<GameObject>> children;
  GameObject* parentObject = nullptr;
  Transform* transformPtr = nullptr;
  /// Links this object under `p` (nullptr: unlinked), keeping the transform's parent link.
  void SetParentObject(GameObject* p);
  static inline std::uint64_t uiChanges = 0;
  int sceneHandle = 0;  // 0: a template outside every scene
  bool activeOwn = true;
  bool activeTree = false;  // active in hierarchy, and live
};

// Component lookups forward to the owner.
template <class T>
T* Component::GetComponent() const {
  return owner ? owner->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner ? owner->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return owner ? owner->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner ? owner->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

// Object lifetime.

/// Requests destruction of a GameObject (with its children) or a component at the end of the
/// frame. It reads as destroyed at once and gets no further Update calls.
void Destroy(Object* object);
/// Destroys after `delay` seconds of game time.
void Destroy(Object* object, float delay);
/// Destroys now: OnDisable and OnDestroy run, and the object leaves its parent or scene, before
/// it returns. Called from game code that the engine is running (a callback, a routine, a
/// handler), the memory is kept until the end of the frame, so that code may finish.
void DestroyImmediate(Object* object);

/// Deep copy of `original` (its tree, components and field values), references into the
/// copied tree pointing at the copy. Placed under `parent` with the original's local pose, or at
/// the root of the active scene with its world pose.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays);
/// The same, returning the copy of the given component.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr) requires std::is_base_of_v<Component, T>;

/// Moves a root object (or the root of the given object) to the persistent scene.
void DontDestroyOnLoad(Object* object);

namespace detail {
Component* InstantiateComponent(const Component* original, Transform* parent);

template <class T>
std::unique_ptr<Component> CopyComponent(const Component& original) {
  auto copy = std::make_unique<T>();
  GameObject::SetTypeInfo(*copy, &componentTypeInfo<T>);
  if constexpr (std::is_base_of_v<Transform, T>) CopyPose(original, *copy);
  CopyListedFields(static_cast<const T&>(original), *copy);
  return copy;
}
}  // namespace detail
template <class T>
T* Instantiate(const T* original, Transform* parent) requires std::is_base_of_v<Component, T> {
  return dynamic_cast<T*>(detail::InstantiateComponent(original, parent));
}

}  // namespace engine
