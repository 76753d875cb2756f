#pragma once
// Components live on a GameObject, which owns them. A Behaviour adds an enabled flag and the
// lifecycle callbacks the World calls.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Component;

namespace detail {
struct ComponentKind;
}

using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);

class Component : public Object {
 public:
  Component() = default;
  /// Copies the fields of the component (its data), not its owner or lifecycle state.
  Component(const Component& other) : Object(other), cloner(other.cloner) {}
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

  /// A copy of this component (without owner), or nullptr when its type cannot be copied.
  std::unique_ptr<Component> CloneComponent() const { return cloner ? cloner(*this) : nullptr; }

  virtual bool IsBehaviour() const { return false; }

 private:
  friend class GameObject;
  friend class World;
  friend class Dispatch;
  friend struct CloneAccess;
  friend struct Teardown;
  friend struct WorldAccess;
  GameObject* owner = nullptr;
  ComponentCloner cloner = nullptr;
  mutable detail::ComponentKind* kind = nullptr;  // what is known of this component's type (Dispatch)
};

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabledSelf(other.enabledSelf) {}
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
  bool enabledSelf = true;
  bool awoken = false;
  bool started = false;
  bool enabledNow = false;     // OnEnable has been called and OnDisable not since
  bool startPending = false;
  int32_t registryIndex = -1;  // slot in the World's behaviour list
  std::vector<uint64_t> routines;  // routines hosted here
};

/// Alias the game code uses for its scene components.
using MonoBehaviour = Behaviour;

}  // namespace engine
