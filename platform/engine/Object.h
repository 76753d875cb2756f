#pragma once
// Base of everything with identity and a destroyed state, and Ref<T>: a reference that reads
// null once its object is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

/// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct ObjectTracker {
  Object* object = nullptr;
  bool freed = false;  // the object's memory is gone
};

class Object {
 public:
  Object();
  explicit Object(std::string name);
  Object(const Object& other);             // copies the name only; a new identity
  Object& operator=(const Object& other);  // copies the name only
  virtual ~Object();

  std::string name;

  /// Unique within the process, never reused.
  uint64_t GetInstanceID() const { return id; }
  /// True from the moment Destroy is requested (or the object is torn down).
  bool IsDestroyed() const { return tracker->object == nullptr; }
  const std::shared_ptr<ObjectTracker>& Tracker() const { return tracker; }

  /// Marks the object destroyed: every Ref to it reads null from now on (engine use).
  void MarkDestroyed() { tracker->object = nullptr; }

 private:
  uint64_t id;
  std::shared_ptr<ObjectTracker> tracker;
};

/// True when the object exists and is not destroyed (the engine's "not null" test).
inline bool Alive(const Object* o) { return o != nullptr && !o->IsDestroyed(); }

namespace detail {
/// While an Instantiate is copying a tree, every Ref copied registers here so that references
/// into the copied tree can be pointed at the copy afterwards.
struct RefBase;
void RegisterCopiedRef(RefBase* ref);
bool CopyingRefs();
struct RefBase {
  std::shared_ptr<ObjectTracker> tracker;
  void* ptr = nullptr;  // the referenced object as its static type
  /// Points this reference at `target`, re-deriving the pointer through `rebind`.
  void (*rebind)(RefBase& self, Object* target) = nullptr;
};
}  // namespace detail

template <class T>
class Ref : private detail::RefBase {
 public:
  Ref() { rebind = &Rebind; }
  Ref(std::nullptr_t) : Ref() {}
  Ref(T* object) : Ref() { Set(object); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref() { Set(other.Get()); }
  Ref(const Ref& other) : detail::RefBase(other) {
    if (detail::CopyingRefs() && tracker) detail::RegisterCopiedRef(this);
  }
  Ref& operator=(const Ref& other) {
    tracker = other.tracker;
    ptr = other.ptr;
    return *this;
  }
  Ref(Ref&& other) noexcept = default;
  Ref& operator=(Ref&& other) noexcept = default;
  Ref& operator=(T* object) {
    Set(object);
    return *this;
  }

  /// The object, or nullptr when none was set or it has been destroyed.
  T* Get() const { return tracker && tracker->object ? static_cast<T*>(ptr) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }
  void Reset() {
    tracker.reset();
    ptr = nullptr;
  }
  /// True when a target was set, even if it has been destroyed since.
  bool WasSet() const { return tracker != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  template <class U>
  friend class Ref;
  void Set(T* object) {
    if (object) {
      tracker = static_cast<const Object*>(object)->Tracker();
      ptr = object;
    } else {
      Reset();
    }
  }
  static void Rebind(detail::RefBase& self, Object* target) {
    T* typed = target ? dynamic_cast<T*>(target) : nullptr;
    static_cast<Ref&>(self).Set(typed);
  }
  friend struct RefRemapAccess;
};

/// Used by Instantiate: maps each registered copied Ref whose target is a key of the map.
struct RefRemapAccess {
  template <class Map>
  static void Remap(const std::vector<detail::RefBase*>& refs, const Map& map) {
    for (detail::RefBase* r : refs) {
      if (!r->tracker || !r->tracker->object) continue;
      auto it = map.find(r->tracker->object);
      if (it != map.end()) r->rebind(*r, it->second);
    }
  }
};

}  // namespace engine
