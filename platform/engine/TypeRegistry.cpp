/*
 * Keeps the asset and component types that content can name in one registry shared by the whole
 * process. Registration files an entry under its full name and derives a short name from it;
 * lookups try the full name first. Component types are also indexed by C++ type, which leads from
 * a live component back to its name.
 */
#include "platform/engine/TypeRegistry.h"

#include <map>
#include <typeinfo>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace engine {

namespace {

template <class Entry>
struct Table {
  std::map<std::string, Entry, std::less<>> byName;
  /// Short name -> full name; empty when two types share the short name.
  std::map<std::string, std::string, std::less<>> shortNames;

  void Add(Entry entry, std::string_view kind) {
    std::string name = entry.name;
    if (byName.count(name) > 0) {
      Debug::LogWarning(fmt::format("TypeRegistry: the {} type \"{}\" was registered again; the new one is used.",
                                    kind, name));
    }
    byName.insert_or_assign(name, std::move(entry));
    std::string shortName = ShortTypeName(name);
    // A name without separators is its own short name, and byName already finds it.
    if (shortName == name) return;
    auto it = shortNames.find(shortName);
    if (it == shortNames.end()) {
      shortNames.emplace(shortName, name);
    } else if (it->second != name) {
      // The emptied entry stays as a marker. After "A.Door" and "B.Door", a later "C.Door" finds
      // "Door" taken and cannot claim it.
      it->second.clear();  // ambiguous: only the full names work
    }
  }

  const Entry* Find(std::string_view name) const {
    if (auto it = byName.find(name); it != byName.end()) return &it->second;
    if (auto it = shortNames.find(name); it != shortNames.end() && !it->second.empty()) {
      return &byName.find(it->second)->second;
    }
    return nullptr;
  }
};

struct Registry {
  Table<TypeRegistry::AssetType> assets;
  Table<TypeRegistry::ComponentType> components;
  std::map<std::type_index, std::string> componentNames;
};

// Built on the first call, so it exists whenever registration starts.
Registry& R() {
  static Registry registry;
  return registry;
}

}  // namespace

void TypeRegistry::Add(AssetType type) { R().assets.Add(std::move(type), "asset"); }

void TypeRegistry::Add(ComponentType type, std::type_index index) {
  // The name is read here because the next line moves the entry away.
  R().componentNames.insert_or_assign(index, type.name);
  R().components.Add(std::move(type), "component");
}

const TypeRegistry::AssetType* TypeRegistry::FindAsset(std::string_view name) { return R().assets.Find(name); }

const TypeRegistry::ComponentType* TypeRegistry::FindComponent(std::string_view name) {
  return R().components.Find(name);
}

// typeid gives the dynamic type, so an unregistered class derived from a registered one yields an
// empty name.
std::string_view TypeRegistry::ComponentName(const Component& component) {
  auto it = R().componentNames.find(std::type_index(typeid(component)));
  return it == R().componentNames.end() ? std::string_view() : std::string_view(it->second);
}

void TypeRegistry::Clear() { R() = Registry{}; }

}  // namespace engine
