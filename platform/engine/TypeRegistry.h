#pragma once
// The types content files can name with "$type": data assets (classes derived from DataAsset)
// and components. Each registered type lists its fields with the same Fields visitor that the
// JSON layer uses. Registered under the type's full name (its TypeName constant, or a name
// given); content may also use the short name (after the last '.') when no other type shares it.
//
// Each library registers its types from its one registration function (see Libraries.h), never
// from a static initialiser (the linker drops unreferenced ones from static libraries) or on
// first use.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/RefField.h"
#include "platform/engine/TypeName.h"

namespace engine {

class TypeRegistry {
 public:
  struct AssetType {
    std::string name;
    std::unique_ptr<DataAsset> (*make)();
    void (*overlay)(DataAsset& asset, const JsonValue& object, JsonReader& reader);
  };
  struct ComponentType {
    std::string name;
    Component* (*add)(GameObject& owner);
    void (*overlay)(Component& component, const JsonValue& object, JsonReader& reader);
    bool (*is)(const Component& component);
  };

  /// Registers T under its own TypeName (a compile error when T declares none of its own).
  template <class T>
  static void RegisterAsset() {
    RegisterAsset<T>(OwnName<T>());
  }
  /// Registers T under the given name.
  template <class T>
  static void RegisterAsset(std::string_view name) {
    static_assert(std::is_base_of_v<DataAsset, T> && JsonRecord<T>,
                  "a data asset type derives from DataAsset and lists its Fields");
    Add(AssetType{
        std::string(name),
        []() -> std::unique_ptr<DataAsset> { return DataAsset::Create<T>(); },
        [](DataAsset& a, const JsonValue& j, JsonReader& r) { r.OverlayRecord(j, static_cast<T&>(a)); },
    });
  }

  /// Registers T under its own TypeName (a compile error when T declares none of its own).
  template <class T>
  static void RegisterComponent() {
    RegisterComponent<T>(OwnName<T>());
  }
  /// Registers T under the given name.
  template <class T>
  static void RegisterComponent(std::string_view name) {
    static_assert(std::is_base_of_v<Component, T> && JsonRecord<T>,
                  "a component type derives from Component and lists its Fields");
    Add(ComponentType{
        std::string(name),
        [](GameObject& g) -> Component* { return g.AddComponent<T>(); },
        [](Component& c, const JsonValue& j, JsonReader& r) { r.OverlayRecord(j, static_cast<T&>(c)); },
        [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
    },
        typeid(T));
  }

  /// By full name, or by short name when it is unique; nullptr when unknown.
  static const AssetType* FindAsset(std::string_view name);
  static const ComponentType* FindComponent(std::string_view name);
  /// The registered name of a component's exact type, or "" when not registered.
  static std::string_view ComponentName(const Component& component);

  /// Forgets every type (tests).
  static void Clear();

 private:
  template <class T>
  static std::string_view OwnName() {
    // A type that only inherits its base's TypeName would take over the base's registration.
    static_assert(HasOwnTypeName<T>,
                  "this type declares no type name of its own: give it static constexpr std::string_view "
                  "TypeName (its last part the class name), or pass a name");
    if constexpr (HasOwnTypeName<T>) {
      return T::TypeName;
    } else {
      return {};
    }
  }
  static void Add(AssetType type);
  static void Add(ComponentType type, std::type_index index);
};

}  // namespace engine
