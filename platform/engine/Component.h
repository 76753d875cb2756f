#pragma once
// Components live on a GameObject, which owns them. A Behaviour adds an enabled flag and the
// lifecycle callbacks the World calls.
//
// Components are never copied with C++: Instantiate makes a fresh object of the same type and
// copies the fields its Fields function lists (FieldCopy.h).
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Component;

namespace detail {
/// What is known of one component type, worked out as it is asked for: for every type T that a
/// lookup asked about (a component class or an interface), whether the component type is a T
/// and where its T part lies. Kept per dynamic type; a component keeps a pointer to its type's.
struct ComponentKind {
  static constexpr int32_t unknown = INT32_MIN;
  static constexpr int32_t notA = INT32_MIN + 1;
  std::vector<int32_t> offsets;  // by CastIndex<T>(): the offset from the Component to its T
};
/// Target types get indices from 0 in the order they are first asked about.
int NextCastIndex();
/// Makes room in `kind` for `index` and for every index issued so far, with room to spare for
/// indices issued later, so that a kind grows seldom and mostly when it is first made.
void GrowKind(ComponentKind& kind, size_t index);
template <class T>
int CastIndex() {
  static const int index = NextCastIndex();
  return index;
}
ComponentKind& KindOfType(const Component& component);
inline ComponentKind& KindOf(const Component& component);
/// The component as a T when it is one, without a dynamic_cast after the first ask per
/// component type and T (per-frame code finds components through this).
template <class T>
T* ComponentAs(Component* component);
/// What the engine knows of a component's own C++ type from where it was made (AddComponent<T>).
struct ComponentTypeInfo {
  /// A fresh component of the type with the original's listed fields (FieldCopy.h).
  std::unique_ptr<Component> (*copy)(const Component& original);
  /// The type overrides Behaviour::Update / LateUpdate (a behaviour that does not costs nothing
  /// in those passes).
  bool runsUpdate;
  bool runsLateUpdate;
};
}  // namespace detail

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;  // copies go through the field list (FieldCopy.h)
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject* gameObject() const { return owner; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  /// A fresh component of this one's type with its listed fields (without owner), or nullptr when
  /// its type is not known (made outside AddComponent).
  std::unique_ptr<Component> CloneComponent() const { return typeInfo ? typeInfo->copy(*this) : nullptr; }

  virtual bool IsBehaviour() const { return false; }

 private:
  friend class GameObject;
  friend class World;
  friend class Dispatch;
  friend struct CloneAccess;
  friend struct Teardown;
  friend struct WorldAccess;
  GameObject* owner = nullptr;
  const detail::ComponentTypeInfo* typeInfo = nullptr;
  friend detail::ComponentKind& detail::KindOf(const Component& component);
  friend detail::ComponentKind& detail::KindOfType(const Component& component);
  mutable detail::ComponentKind* kind = nullptr;  // what is known of this component's type
};

class Behaviour : public Component {
 public:
  Behaviour() = default;
  ~Behaviour() override;

  bool enabled() const { return enabledSelf; }
  void SetEnabled(bool value);
  /// Enabled, on an object active in the hierarchy of a loaded scene, and not destroyed.
  bool isActiveAndEnabled() const;

  bool IsBehaviour() const final { return true; }

  // Lifecycle, called by the engine inside an error boundary.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  /// After SetParent moved this object or one of its ancestors, when active and enabled then.
  virtual void OnTransformParentChanged() {}

  /// Ends every routine started with this behaviour as host.
  void StopAllCoroutines();

  bool awakeCalled() const { return awoken; }
  bool startCalled() const { return started; }

 private:
  friend class GameObject;
  friend class World;
  friend class Routines;
  friend struct Lifecycle;
  friend struct WorldAccess;
  friend struct CloneAccess;
  bool enabledSelf = true;
  bool awoken = false;
  bool started = false;
  bool enabledNow = false;     // OnEnable has been called and OnDisable not since
  bool startPending = false;
  int32_t registryIndex = -1;  // slot in the World's behaviour list
  int32_t updateIndex = -1;    // slot in its Update list (a type that overrides Update)
  int32_t lateUpdateIndex = -1;  // slot in its LateUpdate list (one that overrides LateUpdate)
  std::vector<uint64_t> routines;  // routines hosted here
};

/// Alias the game code uses for its scene components.
using MonoBehaviour = Behaviour;

inline detail::ComponentKind& detail::KindOf(const Component& c) {
  // The dynamic type of a live component never changes: looked up once, kept on the component.
  return c.kind != nullptr ? *c.kind : KindOfType(c);
}

template <class T>
T* detail::ComponentAs(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else if constexpr (std::is_same_v<std::remove_cv_t<T>, Behaviour>) {
    return c->IsBehaviour() ? static_cast<Behaviour*>(c) : nullptr;
  } else {
    ComponentKind& kind = KindOf(*c);
    const size_t index = static_cast<size_t>(CastIndex<std::remove_cv_t<T>>());
    if (index >= kind.offsets.size()) GrowKind(kind, index);
    int32_t& offset = kind.offsets[index];
    if (offset == ComponentKind::unknown) {
      // The parts of a complete object lie at the same offsets in every object of its type.
      T* t = dynamic_cast<T*>(c);
      offset = t ? static_cast<int32_t>(reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(t)) -
                                        reinterpret_cast<char*>(c))
                 : ComponentKind::notA;
    }
    if (offset == ComponentKind::notA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
  }
}

}  // namespace engine
