#pragma once
// Type names as text. A type names itself with a constant holding its full dotted name, as shown
// in messages and content files:
//
//   class AudioService : public engine::DataAsset {
//    public:
//     static constexpr std::string_view TypeName = "Infrastructure.Services.AudioService";
//   };
//
// A type declares its own name when its TypeName's last part (after the last '.' or "::") is the
// type's own class name. A constant found only on a base class names the base, not the type:
// asking for the name of such a type (TypeNameOf, registering it for content without a name) is
// a compile error, so a derived type can never pass for its base. Types without any TypeName
// (interfaces used in messages, test helpers) read as their demangled C++ name.
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

std::string Demangle(const char* mangled);

/// A TypeName constant is visible on T (its own or a base's).
template <class T>
concept HasTypeName = requires { { T::TypeName } -> std::convertible_to<std::string_view>; };

namespace detail {
/// T's C++ name as the compiler spells it ("Infrastructure::Services::AudioService").
template <class T>
constexpr std::string_view CompilerTypeName() {
  // GCC: "... [with T = ns::Name; std::string_view = ...]"; Clang: "... [T = ns::Name]".
  std::string_view f = __PRETTY_FUNCTION__;
  const size_t start = f.find("T = ") + 4;
  const size_t end = f.find_first_of(";]", start);
  return f.substr(start, end - start);
}

/// The class name without namespaces, enclosing scopes or template arguments.
constexpr std::string_view UnqualifiedName(std::string_view name) {
  if (!name.empty() && name.back() == '>') {
    int depth = 0;
    for (size_t i = name.size(); i-- > 0;) {
      if (name[i] == '>') ++depth;
      if (name[i] == '<' && --depth == 0) {
        name = name.substr(0, i);
        break;
      }
    }
  }
  const size_t colons = name.rfind("::");
  return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

/// The last part of a dotted (or "::"-separated) name.
constexpr std::string_view LastNamePart(std::string_view full) {
  size_t cut = 0;
  if (size_t dot = full.rfind('.'); dot != std::string_view::npos) cut = dot + 1;
  if (size_t colons = full.rfind("::"); colons != std::string_view::npos && colons + 2 > cut) cut = colons + 2;
  return full.substr(cut);
}

template <class T>
constexpr bool NamesItself() {
  return LastNamePart(std::string_view(T::TypeName)) == UnqualifiedName(CompilerTypeName<T>());
}
}  // namespace detail

/// T declares its own TypeName (not only inherits one from a base).
template <class T>
concept HasOwnTypeName = HasTypeName<T> && detail::NamesItself<T>();

template <class T>
std::string TypeNameOf() {
  if constexpr (HasOwnTypeName<T>) {
    return std::string(T::TypeName);
  } else {
    static_assert(!HasTypeName<T>,
                  "this type declares no type name of its own (the TypeName it sees is its base's, or its last "
                  "part is not the class name): give it static constexpr std::string_view TypeName");
    return Demangle(typeid(T).name());
  }
}

/// The short name (after the last '.' or "::").
std::string ShortTypeName(std::string_view full);

}  // namespace engine
