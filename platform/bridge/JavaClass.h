#pragma once
// The Java bridge: static methods and static fields of named Java classes, and methods of Java
// objects they hand back. On this desktop build the Java side is FakeJava (FakeJava.h), which
// records every call. A call the Java side does not know, or one that fails there, throws
// JavaException to the caller.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine::bridge {

/// A Java object handed back by a call: its class and an identity on the Java side.
struct JavaObjectRef {
  std::string className;
  int64_t id = 0;
  bool operator==(const JavaObjectRef&) const = default;
};

/// An argument or result: nothing (void), boolean, long, double, string or object.
using JavaValue = std::variant<std::monostate, bool, int64_t, double, std::string, JavaObjectRef>;

class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
JavaValue CallStatic(const std::string& className, std::string_view member, std::vector<JavaValue> args);
JavaValue GetStatic(const std::string& className, std::string_view field);
JavaValue CallObject(const JavaObjectRef& object, std::string_view member, std::vector<JavaValue> args);

template <class T>
JavaValue ToJava(T&& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, bool>) {
    return JavaValue(value);
  } else if constexpr (std::is_integral_v<D>) {
    return JavaValue(static_cast<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<D>) {
    return JavaValue(static_cast<double>(value));
  } else {
    return JavaValue(std::string(std::forward<T>(value)));
  }
}

/// The result as R; JavaException when the Java side answered another type.
template <class R>
R FromJava(const JavaValue& v, std::string_view member) {
  if constexpr (std::is_same_v<R, bool>) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
  } else if constexpr (std::is_integral_v<R>) {
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<R>(*i);
  } else if constexpr (std::is_floating_point_v<R>) {
    if (auto* d = std::get_if<double>(&v)) return static_cast<R>(*d);
  } else if constexpr (std::is_same_v<R, std::string>) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
  } else if constexpr (std::is_same_v<R, JavaObjectRef>) {
    if (auto* o = std::get_if<JavaObjectRef>(&v)) return *o;
  }
  throw JavaException("java.lang.ClassCastException: unexpected result type of " + std::string(member));
}
}  // namespace detail

/// A handle on a Java class.
class JavaClass {
 public:
  explicit JavaClass(std::string className) : className(std::move(className)) {}

  template <class... Args>
  void CallStatic(std::string_view method, Args&&... args) const {
    detail::CallStatic(className, method, {detail::ToJava(std::forward<Args>(args))...});
  }
  template <class R, class... Args>
  R CallStatic(std::string_view method, Args&&... args) const {
    return detail::FromJava<R>(
        detail::CallStatic(className, method, {detail::ToJava(std::forward<Args>(args))...}), method);
  }
  template <class R>
  R GetStatic(std::string_view field) const {
    return detail::FromJava<R>(detail::GetStatic(className, field), field);
  }

  const std::string& Name() const { return className; }

 private:
  std::string className;
};

/// A handle on a Java object returned by a call.
class JavaObject {
 public:
  explicit JavaObject(JavaObjectRef ref) : ref(std::move(ref)) {}

  template <class R, class... Args>
  R Call(std::string_view method, Args&&... args) const {
    return detail::FromJava<R>(
        detail::CallObject(ref, method, {detail::ToJava(std::forward<Args>(args))...}), method);
  }

 private:
  JavaObjectRef ref;
};

}  // namespace engine::bridge
