/*
 * Turns JSON files under the content root into data assets, prefab templates and scene objects,
 * and turns references between them into pointers and back. Load normalises a path and answers
 * from the caches or goes to LoadFile, while BuildScene reads its file anew at each call. Prefabs
 * and scenes go through Builder, which creates the objects first and reads component fields
 * second, with a ContentContext to resolve "$ref". Reading a field can lead back into Load for
 * another file, so assets and prefabs are cached before their fields are read. One process-wide
 * state owns them until Clear.
 */
#include "platform/engine/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

struct State {
  // Empty until SetRoot or the first call of Root; Clear leaves it as it is.
  std::optional<std::string> root;
  /// Loaded assets and prefab roots by normalised path; nullptr for a path that failed.
  std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> assets;
  // Holds nullptr for a prefab file whose root object was refused, so later loads return nullptr
  // without building it again.
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> prefabs;
  // Paths whose load failed in LoadFile. Load returns nullptr for them without reading the file or
  // logging again, until Clear.
  std::map<std::string, bool, std::less<>> failed;
  // The way back from a loaded asset or prefab root to its file. The keys are plain pointers into
  // the two maps above, so they must be cleared together with them.
  std::map<const Object*, std::string> paths;
  /// Parsed prefab files, for copies placed in scenes and other prefabs.
  std::map<std::string, JsonValue, std::less<>> prefabJson;
  /// Prefab files being copied right now (a prefab that contains itself is refused).
  std::vector<std::string> copying;
};

State& S() {
  // Never destroyed: loaded content lives for the whole process, and tearing templates down
  // after the engine's own statics are gone would touch freed state.
  static State* state = new State;
  return *state;
}

std::string Prefix(std::string_view path) { return fmt::format("Content: {}: ", path); }

/// "data/Balance" -> "data/Balance.json"; nothing for absolute paths or ".." segments.
std::optional<std::string> Normalize(std::string_view path, bool logErrors = true) {
  std::string p(path);
  while (p.starts_with("./")) p.erase(0, 2);
  // Backslashes are refused, so a path has one spelling on all platforms and one key in the
  // caches.
  bool ok = !p.empty() && p.front() != '/' && p.find('\\') == std::string::npos;
  // The bound is <= so that a trailing slash is seen: "data/" gives "data" and then an empty part
  // at start = 5, which is refused, as is the empty part in "a//b".
  for (size_t start = 0; ok && start <= p.size();) {
    size_t end = p.find('/', start);
    size_t length = end == std::string::npos ? std::string::npos : end - start;
    std::string_view part = std::string_view(p).substr(start, length);
    if (part.empty() || part == "." || part == "..") ok = false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (!ok) {
    if (logErrors) {
      Debug::LogError(
          fmt::format("Content: \"{}\" is not a content path (relative, '/' separated, no \"..\").", path));
    }
    return std::nullopt;
  }
  size_t slash = p.rfind('/');
  // The dot is looked for in the last segment alone: "data.v2/Balance" becomes
  // "data.v2/Balance.json", while a name that already has an extension, whichever it is, stays
  // unchanged.
  if (p.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos) p += ".json";
  return p;
}

/// A JSON path one member deeper ("objects[0]" + "children", or "" + "components").
std::string Join(const std::string& path, std::string_view member) {
  return path.empty() ? std::string(member) : path + "." + std::string(member);
}

std::string Stem(std::string_view path) { return fs::path(std::string(path)).stem().string(); }

// Empty when j is not an object or "$type" is missing or not a string. The view points into j, so
// it must not outlive it.
std::string_view TypeOf(const JsonValue& j) {
  if (!j.is_object()) return {};
  auto it = j.find("$type");
  return it != j.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>()) : std::string_view();
}

/// The header of an object entry.
struct ObjectHeader {
  // The defaults are those of an entry on its own; ApplyHeader fills the record from the object
  // first, so members missing in the JSON keep the object's present values.
  std::string name;
  bool active = true;
  std::string tag = "Untagged";
  int layer = 0;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("active", active);
    v("tag", tag);
    v("layer", layer);
  }
};

// A record of its own, because localEulerAngles is read apart from the field list of Transform and
// then passed to its setter.
struct EulerFields {
  Vector3 localEulerAngles;
  template <class V>
  void Fields(V& v) {
    v("localEulerAngles", localEulerAngles);
  }
};

/// Builds the objects of one file: first every object and component (so that "$ref" targets
/// exist), then every component's fields.
class Builder {
 public:
  // Members are initialised in the order they are declared, and this list needs file before prefix
  // before reader. this->file is the member; the parameter has already been moved from.
  explicit Builder(std::string file) : file(std::move(file)), prefix(Prefix(this->file)), reader(prefix) {}

  /// Builds an object entry as a template root.
  std::unique_ptr<GameObject> BuildRoot(const JsonValue& node, const std::string& path, std::string_view defaultName) {
    // Stays null when Build refuses the entry, so callers must expect a null root.
    std::unique_ptr<GameObject> root;
    Build(node, nullptr, &root, path, defaultName, 1);
    return root;
  }

  /// Reads every component's fields; `roots` are the tops of the tree for "$ref".
  void ApplyFields(std::vector<GameObject*> roots, std::string prefabPath = {}) {
    // The context lives on this stack frame, so the reader may point to it only while the loop
    // runs; the pointer is reset before returning.
    ContentContext context{std::move(roots), std::move(prefabPath)};
    reader.context = &context;
    for (Pending& p : pending) {
      reader.PushMember(p.path);
      // p.node points into the parsed JSON, which must therefore outlive this call. Overlaying may
      // load other files, but those use builders and pending lists of their own.
      p.type->overlay(*p.component, *p.node, reader);
      reader.Pop();
    }
    reader.context = nullptr;
    pending.clear();
  }

  // Pushes the path around the message so that the problem is reported at its place in the file,
  // then restores the reader's position.
  void Error(const std::string& path, std::string_view problem) {
    reader.PushMember(path);
    reader.Error(problem);
    reader.Pop();
  }

  int ErrorCount() const { return reader.ErrorCount(); }

 private:
  struct Pending {
    Component* component;
    const TypeRegistry::ComponentType* type;
    const JsonValue* node;
    std::string path;
  };

  void ApplyHeader(const JsonValue& node, GameObject& go, const std::string& path) {
    // Starts from the object's present values. This matters for prefab copies, where an entry that
    // gives a name alone must keep the prefab's tag, layer and active state.
    ObjectHeader header{go.name, go.activeSelf(), go.tag, go.layer};
    reader.PushMember(path);
    reader.OverlayRecord(node, header);
    auto t = node.find("transform");
    if (t != node.end()) {
      reader.PushMember("transform");
      if (t->is_object()) {
        // The local pose, through Transform's own field list (whatever kind of transform it is).
        reader.OverlayRecord(*t, static_cast<Transform&>(*go.transform()));
        EulerFields euler;
        // Applied after the pose fields, so when the entry also gives a rotation in another form,
        // the Euler angles win.
        if (t->contains("localEulerAngles")) {
          reader.OverlayRecord(*t, euler);
          go.transform()->SetLocalEulerAngles(euler.localEulerAngles);
        }
      } else {
        reader.WrongType(*t, "an object");
      }
      reader.Pop();
    }
    reader.Pop();
    go.name = header.name;
    go.tag = header.tag;
    go.layer = header.layer;
    // Comes last, so that the pose, name, tag and layer are already in place when the active state
    // changes.
    go.SetActive(header.active);
  }

  // With a parent, the new object is attached to it and rootOut is not touched, so it may be null.
  // Without a parent, rootOut must be valid: it receives ownership of the template.
  GameObject* Create(GameObject* parent, std::unique_ptr<GameObject>* rootOut, std::string name) {
    if (parent != nullptr) return GameObject::Create(std::move(name), parent->transform());
    *rootOut = GameObject::CreateTemplate(std::move(name));
    return rootOut->get();
  }

  /// Builds one object entry and its children; `depth` counts objects from the top of the
  /// outermost file (1 for a root), across prefab copies.
  GameObject* Build(const JsonValue& node, GameObject* parent, std::unique_ptr<GameObject>* rootOut,
                    const std::string& path, std::string_view defaultName, int depth) {
    // The tree is built recursively: a limit keeps hostile or broken content from running the
    // stack out (and every later walk over the tree with it).
    if (depth > ContentLoader::MaxObjectDepth) {
      Error(path, fmt::format("is nested deeper than {} objects; it and everything inside it were left out",
                              ContentLoader::MaxObjectDepth));
      return nullptr;
    }
    if (!node.is_object()) {
      Error(path, fmt::format("is {} where an object was expected; it was left out", JsonTypeName(node)));
      return nullptr;
    }
    // An entry with "$prefab" is handled entirely by BuildCopy, which applies its header and
    // transform over the copy; "components" and "children" beside "$prefab" are not read.
    if (auto p = node.find("$prefab"); p != node.end()) return BuildCopy(node, *p, parent, rootOut, path, depth);

    GameObject* go = Create(parent, rootOut, std::string(defaultName));
    ApplyHeader(node, *go, path);

    if (auto list = node.find("components"); list != node.end()) {
      if (!list->is_array()) {
        Error(Join(path, "components"), fmt::format("is {} where an array was expected", JsonTypeName(*list)));
      } else {
        for (size_t i = 0; i < list->size(); ++i) {
          // The path names the place for messages, e.g. "objects[0].components[2]".
          AddComponent((*list)[i], *go, fmt::format("{}[{}]", Join(path, "components"), i));
        }
      }
    }
    if (auto list = node.find("children"); list != node.end()) {
      if (!list->is_array()) {
        Error(Join(path, "children"), fmt::format("is {} where an array was expected", JsonTypeName(*list)));
      } else {
        for (size_t i = 0; i < list->size(); ++i) {
          // The result is ignored on purpose: a refused child has been reported, and its siblings
          // are still built. rootOut can be null because go is the parent.
          Build((*list)[i], go, nullptr, fmt::format("{}[{}]", Join(path, "children"), i), "New Game Object",
                depth + 1);
        }
      }
    }
    return go;
  }

  void AddComponent(const JsonValue& node, GameObject& go, std::string path) {
    std::string_view typeName = TypeOf(node);
    if (typeName.empty()) {
      Error(path, node.is_object() ? "has no \"$type\" naming the component; it was left out"
                                   : "is not an object with a \"$type\"; it was left out");
      return;
    }
    const TypeRegistry::ComponentType* type = TypeRegistry::FindComponent(typeName);
    if (type == nullptr) {
      Error(path, fmt::format("names the unknown component type \"{}\"; it was left out", typeName));
      return;
    }
    // The component exists from here on with its default values; its fields wait in pending until
    // the whole tree stands, because they may refer to objects not built yet.
    Component* c = type->add(go);
    // The flag is set now and not with the fields. On a component that is not a Behaviour the
    // value is still read, so a wrong type is reported, but it has no effect.
    if (auto e = node.find("enabled"); e != node.end()) {
      bool enabled = true;
      reader.PushMember(path);
      reader.PushMember("enabled");
      bool ok = reader.Read(*e, enabled);
      reader.Pop();
      reader.Pop();
      auto* b = dynamic_cast<Behaviour*>(c);
      if (ok && b != nullptr) b->SetEnabled(enabled);
    }
    // Keeps the address of the JSON node, not a copy, so the parsed document must stay alive and
    // unchanged until ApplyFields.
    pending.push_back(Pending{c, type, &node, std::move(path)});
  }

  /// A copy of a prefab file, built from its JSON so that its own references stay inside it.
  GameObject* BuildCopy(const JsonValue& node, const JsonValue& prefabPath, GameObject* parent,
                        std::unique_ptr<GameObject>* rootOut, const std::string& path, int depth) {
    std::optional<std::string> normalized;
    if (!prefabPath.is_string()) {
      Error(Join(path, "$prefab"), fmt::format("is {} where a prefab path was expected; the object was left out",
                                           JsonTypeName(prefabPath)));
      return nullptr;
    }
    normalized = Normalize(prefabPath.get_ref<const std::string&>());
    State& s = S();
    const JsonValue* prefab = nullptr;
    if (normalized) {
      // Parsed files are kept so that placing the same prefab many times reads it once. A file
      // that cannot be read or is not a GameObject is not stored, and is tried again at its next
      // use.
      auto cached = s.prefabJson.find(*normalized);
      if (cached == s.prefabJson.end()) {
        std::optional<JsonValue> json = ContentLoader::ReadJson(*normalized);
        if (json && TypeOf(*json) == "GameObject") cached = s.prefabJson.emplace(*normalized, std::move(*json)).first;
      }
      // The pointer stays valid while nested copies add more files, since inserting into a
      // std::map does not move its elements.
      if (cached != s.prefabJson.end()) prefab = &cached->second;
    }
    if (prefab == nullptr) {
      Error(Join(path, "$prefab"),
            fmt::format("names \"{}\", which is not a prefab file that could be read; the object was left out",
                        prefabPath.get_ref<const std::string&>()));
      return nullptr;
    }
    // Stops endless recursion through files. If A places B and B places A, loading A copies B and
    // then A, so copying is [B, A], and the next B is refused.
    if (std::find(s.copying.begin(), s.copying.end(), *normalized) != s.copying.end()) {
      Error(Join(path, "$prefab"), fmt::format("places \"{}\" inside itself; the object was left out", *normalized));
      return nullptr;
    }
    s.copying.push_back(*normalized);
    // A separate builder keeps the copy's pending fields and messages apart from the outer file's;
    // its paths start again at the top of the prefab file.
    Builder inner(*normalized);
    std::unique_ptr<GameObject> root;
    // depth is passed on unchanged because the copy's root takes the place of this entry. Chains
    // of prefabs thus count towards the same limit as plain nesting.
    GameObject* copy = inner.Build(*prefab, parent, &root, "", Stem(*normalized), depth);
    // Runs before the outer header below can rename the root, since "$ref" inside the prefab
    // begins with the root name the prefab itself gives.
    if (copy != nullptr) inner.ApplyFields({copy}, *normalized);
    // Popped before the null check, so the list is balanced on both ways out.
    s.copying.pop_back();
    if (copy == nullptr) return nullptr;
    if (rootOut != nullptr) *rootOut = std::move(root);
    // Applied last so that the entry overrides the prefab's own name, pose, tag, layer and active
    // state where it gives them.
    ApplyHeader(node, *copy, path);
    return copy;
  }

  std::string file;
  std::string prefix;
  JsonReader reader;
  std::vector<Pending> pending;
};

// Loads a data asset or prefab file that is not cached yet.
Object* LoadFile(const std::string& path) {
  State& s = S();
  std::optional<JsonValue> json = ContentLoader::ReadJson(path);
  if (!json) {
    // Remembered so that the next Load of this path returns at once.
    s.failed[path] = true;
    return nullptr;
  }
  std::string_view typeName = TypeOf(*json);
  if (typeName == "GameObject") {
    Builder builder(path);
    std::unique_ptr<GameObject> root = builder.BuildRoot(*json, "", Stem(path));
    GameObject* raw = root.get();
    // Cached before its fields are read, so references back to itself resolve.
    s.paths[raw] = path;
    s.prefabs.emplace(path, std::move(root));
    builder.ApplyFields({raw}, path);
    return raw;
  }
  if (typeName.empty() || typeName == "Scene") {
    Debug::LogError(fmt::format("{}{}", Prefix(path),
                                typeName.empty() ? "has no \"$type\"; a data asset or prefab file needs one."
                                                 : "is a scene, not a data asset or prefab."));
    s.failed[path] = true;
    return nullptr;
  }
  const TypeRegistry::AssetType* type = TypeRegistry::FindAsset(typeName);
  if (type == nullptr) {
    Debug::LogError(fmt::format("{}names the unknown data asset type \"{}\".", Prefix(path), typeName));
    s.failed[path] = true;
    return nullptr;
  }
  std::unique_ptr<DataAsset> asset = type->make();
  // The asset's name is its file name without folder or extension: "data/Balance.json" gives
  // "Balance".
  asset->name = Stem(path);
  DataAsset* raw = asset.get();
  s.paths[raw] = path;
  // Stored before the overlay for the same reason as prefabs: if two assets refer to each other,
  // the inner load finds this one in the cache, with its fields still partly unread, instead of
  // recursing forever.
  s.assets.emplace(path, std::move(asset));
  std::string prefix = Prefix(path);
  JsonReader reader(prefix);
  // This reader is given no context, so a "$ref" inside a data asset is reported as an error.
  // Field errors do not undo the load: the asset stays cached and is returned.
  type->overlay(*raw, *json, reader);
  return raw;
}

}  // namespace

// ---- ContentContext ----

Object* ContentContext::Find(std::string_view ref, JsonReader& r) const {
  // Splits a reference of the form root/child:Type. "Canvas/Panel:Button" gives the object path
  // "Canvas/Panel", the type "Button" and the root name "Canvas", and FindChild is asked for
  // "Panel".
  size_t colon = ref.rfind(':');
  std::string_view objectPath = colon == std::string_view::npos ? ref : ref.substr(0, colon);
  std::string_view typeName = colon == std::string_view::npos ? std::string_view() : ref.substr(colon + 1);
  size_t slash = objectPath.find('/');
  std::string_view rootName = objectPath.substr(0, slash);
  GameObject* object = nullptr;
  // Roots may share a name: when the rest of the path is not found under one, the next root of
  // that name is tried, and the first hit wins.
  for (GameObject* root : roots) {
    if (root != nullptr && root->name == rootName) {
      object = slash == std::string_view::npos ? root : root->FindChild(objectPath.substr(slash + 1));
      if (object != nullptr) break;
    }
  }
  if (object == nullptr) {
    r.Error(fmt::format("refers to \"{}\", but there is no object \"{}\" in this file", ref, objectPath));
    return nullptr;
  }
  if (typeName.empty()) return object;
  // Answered from the object itself, without going through the type registry;
  // WriteContentReference writes the same fixed name.
  if (typeName == "Transform") return object->transform();
  const TypeRegistry::ComponentType* type = TypeRegistry::FindComponent(typeName);
  if (type == nullptr) {
    r.Error(fmt::format("refers to \"{}\", but \"{}\" is not a registered component type", ref, typeName));
    return nullptr;
  }
  // With several matching components, the first in the object's order is taken.
  for (const auto& c : object->AllComponents()) {
    if (type->is(*c)) return c.get();
  }
  r.Error(fmt::format("refers to \"{}\", but \"{}\" has no {} component", ref, objectPath, typeName));
  return nullptr;
}

// ---- references ----

namespace detail {

bool ReadContentReference(const JsonValue& j, JsonReader& r, bool allowSceneRef, Object*& out) {
  out = nullptr;
  // An explicit null is a valid reference to nothing, so it succeeds with out left null.
  if (j.is_null()) return true;
  // Exactly one member is required; an object with anything beside "$asset" or "$ref" falls
  // through to the type error at the end.
  if (j.is_object() && j.size() == 1) {
    if (auto a = j.find("$asset"); a != j.end() && a->is_string()) {
      const std::string& path = a->get_ref<const std::string&>();
      // A prefab that names its own file means the instance being built, not the cached template,
      // so a copy refers to itself. Normalize is silent here because Load reports a bad path; its
      // empty result cannot equal the non-empty prefabPath.
      if (r.context != nullptr && !r.context->prefabPath.empty() && Normalize(path, false) == r.context->prefabPath) {
        out = r.context->roots.front();
        return true;
      }
      out = ContentLoader::Load(path);
      // Added to what Load may have logged, because this message names the field that holds the
      // reference. It also appears when Load stays silent about a file that failed earlier.
      if (out == nullptr) r.Error(fmt::format("refers to \"{}\", which could not be loaded", path));
      return out != nullptr;
    }
    if (auto ref = j.find("$ref"); ref != j.end() && ref->is_string()) {
      const std::string& path = ref->get_ref<const std::string&>();
      if (!allowSceneRef) {
        r.Error(fmt::format("refers to \"{}\" inside the file, which needs an engine::Ref field", path));
        return false;
      }
      if (r.context == nullptr) {
        r.Error(fmt::format("refers to \"{}\", but \"$ref\" works only inside a scene or prefab", path));
        return false;
      }
      out = r.context->Find(path, r);
      return out != nullptr;
    }
  }
  r.WrongType(j, "a reference ({\"$asset\": path}, {\"$ref\": path} or null)");
  return false;
}

void WriteContentReference(JsonWriter& w, const Object* target) {
  if (target == nullptr || target->IsDestroyed()) {
    w.Null();
    return;
  }
  // Tried first, so loaded content is written as "$asset" even though a prefab root is also a
  // GameObject. A component on such a root is written as the prefab's path, without its type.
  if (std::optional<std::string> path = ContentLoader::PathOf(target)) {
    w.BeginObject();
    w("$asset", *path);
    w.EndObject();
    return;
  }
  const auto* component = dynamic_cast<const Component*>(target);
  // A component is located through its owner. A target that is neither a GameObject nor a
  // component with an owner has no path and is written as null.
  const GameObject* object = component != nullptr ? component->gameObject() : dynamic_cast<const GameObject*>(target);
  if (object == nullptr) {
    w.Null();
    return;
  }
  std::string ref = object->Path();
  if (dynamic_cast<const Transform*>(component) != nullptr) {
    ref += ":Transform";
  } else if (component != nullptr) {
    ref += ':';
    ref += TypeRegistry::ComponentName(*component);
  }
  w.BeginObject();
  w("$ref", ref);
  w.EndObject();
}

void WrongReferenceTarget(const JsonValue& j, JsonReader& r, std::string_view typeName) {
  r.Error(fmt::format("refers to {}, which is not a {}", j.dump(), typeName));
}

}  // namespace detail

// ---- ContentLoader ----

void ContentLoader::SetRoot(std::string folder) {
  // The caches are keyed by paths relative to the root, so entries from the old folder would
  // answer for files of the new one.
  Clear();
  S().root = std::move(folder);
}

const std::string& ContentLoader::Root() {
  State& s = S();
  if (!s.root) s.root = Application::contentPath();
  return *s.root;
}

std::optional<JsonValue> ContentLoader::ReadJson(std::string_view path) {
  std::string file = Root() + "/" + std::string(path);
  std::optional<std::string> text = Files::ReadText(file);
  if (!text) {
    Debug::LogError(fmt::format("{}file not found ({}).", Prefix(path), file));
    return std::nullopt;
  }
  try {
    return JsonValue::parse(*text);
  } catch (const JsonValue::exception& e) {
    // e.what(): "[json.exception.parse_error.101] parse error at line 3, column 5: <detail>", or
    // "[json.exception.out_of_range.406] number overflow parsing '1e400'" (no position).
    std::string_view what = e.what();
    // Removes the library's bracketed tag, so that the message begins with the text after it.
    if (size_t close = what.find("] "); what.starts_with("[json.exception") && close != std::string_view::npos) {
      what.remove_prefix(close + 2);
    }
    size_t at = what.find(" at line ");
    size_t colon = at == std::string_view::npos ? at : what.find(": ", at);
    std::string where = colon == std::string_view::npos ? "" : " " + std::string(what.substr(at + 1, colon - at - 1));
    std::string_view detail = colon == std::string_view::npos ? what : what.substr(colon + 2);
    Debug::LogError(fmt::format("{}invalid JSON{}: {}.", Prefix(path), where, detail));
    return std::nullopt;
  }
}

Object* ContentLoader::Load(std::string_view path) {
  std::optional<std::string> normalized = Normalize(path);
  if (!normalized) return nullptr;
  State& s = S();
  // Both caches are asked before the failed list and the disk, so repeated loads of a path return
  // the same object. The state keeps ownership; callers get a borrowed pointer.
  if (auto it = s.assets.find(*normalized); it != s.assets.end()) return it->second.get();
  if (auto it = s.prefabs.find(*normalized); it != s.prefabs.end()) return it->second.get();
  if (s.failed.count(*normalized) > 0) return nullptr;
  return LoadFile(*normalized);
}

DataAsset* ContentLoader::LoadAsset(std::string_view path) {
  Object* o = Load(path);
  auto* asset = dynamic_cast<DataAsset*>(o);
  // A null result is not reported here, as the load itself deals with that; this message covers a
  // file that loaded but is of the other kind.
  if (o != nullptr && asset == nullptr) Debug::LogError(fmt::format("{}is a prefab, not a data asset.", Prefix(path)));
  return asset;
}

GameObject* ContentLoader::LoadPrefab(std::string_view path) {
  Object* o = Load(path);
  auto* prefab = dynamic_cast<GameObject*>(o);
  if (o != nullptr && prefab == nullptr) Debug::LogError(fmt::format("{}is a data asset, not a prefab.", Prefix(path)));
  return prefab;
}

bool ContentLoader::BuildScene(std::string_view path, Scene scene) {
  std::optional<std::string> normalized = Normalize(path);
  if (!normalized) return false;
  std::optional<JsonValue> json = ReadJson(*normalized);
  if (!json) return false;
  if (TypeOf(*json) != "Scene") {
    Debug::LogError(fmt::format("{}is not a scene (its \"$type\" must be \"Scene\").", Prefix(*normalized)));
    return false;
  }
  Builder builder(*normalized);
  std::vector<std::unique_ptr<GameObject>> roots;
  if (auto objects = json->find("objects"); objects != json->end()) {
    if (!objects->is_array()) {
      builder.Error("objects", fmt::format("is {} where an array was expected", JsonTypeName(*objects)));
    } else {
      for (size_t i = 0; i < objects->size(); ++i) {
        auto root = builder.BuildRoot((*objects)[i], fmt::format("objects[{}]", i), "New Game Object");
        // A refused entry has already been reported and is skipped; the rest of the scene is still
        // built.
        if (root) roots.push_back(std::move(root));
      }
    }
  }
  std::vector<GameObject*> raw;
  for (auto& r : roots) raw.push_back(r.get());
  // Runs when all roots exist, so a "$ref" can reach from one root into another. No prefab path is
  // passed, because a scene has no "$asset" path of its own.
  builder.ApplyFields(raw);
  // The objects enter the scene after their fields are set, so the scene does not receive
  // half-read components.
  SceneManager::AddRoots(scene, std::move(roots));
  // False means that something was reported, not that the scene is empty: what could be built has
  // been added.
  return builder.ErrorCount() == 0;
}

int ContentLoader::RegisterScenes() {
  std::error_code ec;
  std::vector<fs::path> files;
  // The error_code overload does not throw when the folder is missing; it yields no entries and
  // sets ec, which is checked after the loop.
  for (const auto& entry : fs::directory_iterator(Root() + "/scenes", ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (ec) {
    Debug::LogError(fmt::format("Content: no scenes folder in \"{}\" ({}).", Root(), ec.message()));
    return 0;
  }
  // Directory order is unspecified, so sorting makes scenes register in the same order on every
  // machine.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::string path = "scenes/" + file.filename().string();
    // Stays -1 when the file cannot be parsed or has no whole-number "buildIndex"; the scene is
    // registered by name all the same.
    int buildIndex = -1;
    if (std::optional<JsonValue> json = ReadJson(path)) {
      auto it = json->find("buildIndex");
      if (it != json->end() && it->is_number_integer()) buildIndex = it->get<int>();
    }
    // The callback captures path by value because it runs after this loop has ended. It reads the
    // file again, so the JSON parsed here serves for the index alone.
    SceneManager::RegisterScene(file.stem().string(), [path](Scene scene) { return BuildScene(path, scene); },
                                buildIndex);
  }
  return static_cast<int>(files.size());
}

std::optional<std::string> ContentLoader::PathOf(const Object* object) {
  const State& s = S();
  if (auto it = s.paths.find(object); it != s.paths.end()) return it->second;
  // A component has no entry of its own and is looked up by its object. Since prefab roots alone
  // are recorded, objects deeper in a prefab give no path.
  if (const auto* c = dynamic_cast<const Component*>(object); c != nullptr && c->gameObject() != nullptr) {
    if (auto it = s.paths.find(c->gameObject()); it != s.paths.end()) return it->second;
  }
  return std::nullopt;
}

// Destroys all loaded assets and templates, so pointers handed out by Load are invalid afterwards.
// Forgetting the failures lets those files be tried again.
void ContentLoader::Clear() {
  State& s = S();
  s.assets.clear();
  s.prefabs.clear();
  s.failed.clear();
  s.paths.clear();
  s.prefabJson.clear();
}

}  // namespace engine
