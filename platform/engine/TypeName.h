#pragma once
// Type names as text: a type's own `TypeName` constant (its full dotted name, as shown in
// messages) when it declares one, else the demangled C++ name.
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

std::string Demangle(const char* mangled);

template <class T>
concept HasTypeName = requires { { T::TypeName } -> std::convertible_to<std::string_view>; };

template <class T>
std::string TypeNameOf() {
  if constexpr (HasTypeName<T>) {
    return std::string(T::TypeName);
  } else {
    return Demangle(typeid(T).name());
  }
}

/// The short name (after the last '.' or "::").
std::string ShortTypeName(std::string_view full);

}  // namespace engine
