#pragma once
// Base of everything with identity and a destroyed state, and Ref<T>: a reference that reads
// null once its object is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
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
  /// How many objects were ever created (the last id issued): benchmarks tell a frame that
  /// created objects from a steady one with it.
  static uint64_t IdsIssued();
  /// True from the moment Destroy is requested (or the object is torn down).
  bool IsDestroyed() const { return tracker->object == nullptr; }
  const std::shared_ptr<ObjectTracker>& Tracker() const { return tracker; }

  /// Marks the object destroyed: every Ref to it reads null from now on (engine use).
  void MarkDestroyed() { tracker->object = nullptr; }
  /// Takes over the identity of `other` (engine use: a component that replaces another one):
  /// its instance id, and every Ref to it, which reads this object from now on. `other` gets
  /// this object's old identity.
  void TakeIdentityOf(Object& other);

 private:
  uint64_t id;
  std::shared_ptr<ObjectTracker> tracker;
};

/// True when the object exists and is not destroyed (the engine's "not null" test).
inline bool Alive(const Object* o) { return o != nullptr && !o->IsDestroyed(); }

namespace detail {
/// Depth of calls from the engine into game code now running (see CallbackScope).
inline int callbackDepth = 0;
}  // namespace detail

/// Marks a call from engine code into game code (a lifecycle callback, a routine step, an event
/// handler, a frame hook, a tween or UI callback). While one is open, objects destroyed with
/// DestroyImmediate leave their scene at once but keep their memory until the end of the frame,
/// so the code that called in, and the callback itself, may go on using what it holds.
struct CallbackScope {
  CallbackScope() { ++detail::callbackDepth; }
  ~CallbackScope() { --detail::callbackDepth; }
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;
};

namespace detail {
/// While an Instantiate is copying a tree, every Ref set meanwhile registers here (and leaves
/// again when it goes away) so that references into the copied tree can be pointed at the copy
/// afterwards.
struct RefBase;
struct CopiedRefs;
inline thread_local CopiedRefs* copiedRefs = nullptr;
void RegisterCopiedRef(RefBase* ref);
void ForgetCopiedRef(RefBase* ref);
bool CopyingRefs();
struct RefBase {
  std::shared_ptr<ObjectTracker> tracker;
  mutable void* ptr = nullptr;       // the referenced object as its static type
  mutable Object* object = nullptr;  // the same object as an Object
  /// The object as the static type, or nullptr when it is not one.
  void* (*cast)(Object* target) = nullptr;

  /// Points this reference at `target` (nullptr or the wrong type: none).
  void Rebind(Object* target) {
    void* typed = target ? cast(target) : nullptr;
    if (typed) {
      tracker = target->Tracker();
      object = target;
      ptr = typed;
    } else {
      tracker.reset();
      object = nullptr;
      ptr = nullptr;
    }
  }
  /// The identity moved to another object (a component that replaced this one): follow it.
  void Follow(Object* now) const {
    object = now;
    ptr = cast(now);
  }
  void Registered() {
    if (copiedRefs && tracker) RegisterCopiedRef(this);
  }
};
}  // namespace detail

template <class T>
class Ref : private detail::RefBase {
 public:
  Ref() { cast = &Cast; }
  Ref(std::nullptr_t) : Ref() {}
  Ref(T* object) : Ref() { Set(object); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref() { Set(other.Get()); }
  Ref(const Ref& other) : detail::RefBase(other) { Registered(); }
  Ref(Ref&& other) noexcept : detail::RefBase(std::move(other)) { Registered(); }
  Ref& operator=(const Ref& other) {
    tracker = other.tracker;
    ptr = other.ptr;
    object = other.object;
    Registered();
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    tracker = std::move(other.tracker);
    ptr = other.ptr;
    object = other.object;
    Registered();
    return *this;
  }
  Ref& operator=(T* object) {
    Set(object);
    return *this;
  }
  ~Ref() {
    if (detail::copiedRefs) detail::ForgetCopiedRef(this);
  }

  /// The object, or nullptr when none was set or it has been destroyed.
  T* Get() const {
    Object* now = tracker ? tracker->object : nullptr;
    if (!now) return nullptr;
    if (now != object) Follow(now);
    return static_cast<T*>(ptr);
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }
  void Reset() {
    tracker.reset();
    ptr = nullptr;
    object = nullptr;
  }
  /// True when a target was set, even if it has been destroyed since.
  bool WasSet() const { return tracker != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  template <class U>
  friend class Ref;
  void Set(T* target) {
    if (target) {
      tracker = static_cast<const Object*>(target)->Tracker();
      ptr = target;
      object = tracker->object;
      Registered();
    } else {
      Reset();
    }
  }
  static void* Cast(Object* target) { return dynamic_cast<T*>(target); }
  friend struct RefRemapAccess;
};

/// Used by Instantiate: points each registered copied Ref whose target is a key of the map at
/// the mapped object.
struct RefRemapAccess {
  template <class Refs, class Map>
  static void Remap(const Refs& refs, const Map& map) {
    for (detail::RefBase* r : refs) {
      if (!r->tracker || !r->tracker->object) continue;
      auto it = map.find(r->tracker->object);
      if (it != map.end()) r->Rebind(it->second);
    }
  }
};

}  // namespace engine
