#pragma once
// A value that belongs to one living component: its tween handle, its cached target, the resting
// pose it saved at its first play. Copying the component (Instantiate copies components field
// by field) gives the copy a fresh, default value, so no copy ever shares or inherits another
// instance's runtime state; only the fields listed in Fields travel with a copy.
#include <utility>

namespace Features::SimpleAnimation {

template <class T>
class RuntimeState {
 public:
  RuntimeState() = default;
  RuntimeState(const RuntimeState&) {}  // a copy starts fresh
  RuntimeState& operator=(const RuntimeState&) {
    value = T{};
    return *this;
  }
  RuntimeState& operator=(T v) {
    value = std::move(v);
    return *this;
  }

  T& get() { return value; }
  const T& get() const { return value; }
  operator T&() { return value; }  // NOLINT: reads like the value it holds
  operator const T&() const { return value; }  // NOLINT
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }

 private:
  T value{};
};

}  // namespace Features::SimpleAnimation
