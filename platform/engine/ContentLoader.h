#pragma once
// Content: data assets, prefabs and scenes as JSON files under the content folder
// (Application::contentPath(), or the folder given to SetRoot).
//
//   data asset  {"$type": "Core.Levels.AllLevelsData", ...its fields}
//   prefab      {"$type": "GameObject", ...an object}
//   scene       {"$type": "Scene", "buildIndex": 0, "objects": [object, ...]}
//   object      {"name": "Player", "active": true, "tag": "Player", "layer": 8,
//                "transform": {"localPosition": {"x": 0, "y": 1, "z": 0}, "localRotation": {...},
//                              "localEulerAngles": {...}, "localScale": {...}},
//                "components": [{"$type": "PlayerActor", "enabled": true, ...its fields}, ...],
//                "children": [object, ...]}
//               or a copy of a prefab: {"$prefab": "prefabs/Enemy", "name": ..., "active": ...,
//                "tag": ..., "layer": ..., "transform": {...}}
//
// "$type" names a type registered with TypeRegistry. Component fields are read with the same
// Fields visitor and overlay rules as every JSON record. Fields that refer to other things:
//   {"$asset": "data/Balance"}       a data asset, or a prefab: its root object or a component on
//                                    the root, by the field's type (inside a prefab, the prefab
//                                    itself names the root of this copy)
//   {"$ref": "Root/Child:Type"}      inside the same scene or prefab: the object at that path
//                                    (the first name is a top-level object of the file), or its
//                                    component of that registered type; without ":Type" a
//                                    component field takes the object's first component of its
//                                    type
//   null                             none
// A reference field is an engine::Ref<T>; a plain pointer T* may hold only "$asset" references
// (assets and prefabs live for the whole process, scene objects do not). Headers that list such
// fields include the light RefField.h, not this file.
//
// Paths are relative to the content folder, with '/' separators; ".json" may be left out.
// Data assets and prefabs are loaded once per process and shared. Everything that cannot be
// read or resolved is logged with the file and the JSON path; a syntax error names the line
// and column. A scene's objects get their fields (and their references) before any of them
// wakes up.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeName.h"

namespace engine {

/// The tree a scene or prefab is being built into, for "$ref" lookups.
class ContentContext {
 public:
  std::vector<GameObject*> roots;
  /// The prefab file being built, if it is one: its "$asset" references to itself name the
  /// root being built, as a reference into a copied tree names the copy.
  std::string prefabPath;
  /// The object or component a "$ref" path names; nullptr (with an error through r) if none.
  Object* Find(std::string_view ref, JsonReader& r) const;
};

class ContentLoader {
 public:
  /// How many objects deep a file's tree may go (copies of prefabs inside it count too).
  static constexpr int MaxObjectDepth = 64;

  /// Uses another content folder (tests); forgets everything loaded from the old one.
  static void SetRoot(std::string folder);
  static const std::string& Root();

  /// The data asset at `path`, loaded on first use; nullptr (logged) when it cannot be.
  static DataAsset* LoadAsset(std::string_view path);
  /// The root object of the prefab at `path` (a template: copy it with Instantiate).
  static GameObject* LoadPrefab(std::string_view path);
  /// What an "$asset" reference names: a data asset or a prefab's root object.
  static Object* Load(std::string_view path);
  template <class T>
  static T* Load(std::string_view path) {
    return ContentCast<T>(Load(path));
  }

  /// Builds the scene file's objects into `scene`. False when anything was logged.
  static bool BuildScene(std::string_view path, Scene scene);
  /// Registers every scenes/*.json of the content folder with the SceneManager, named by its
  /// file name without ".json". Returns how many.
  static int RegisterScenes();

  /// The content path of a loaded data asset or prefab (or of a component on a prefab root).
  static std::optional<std::string> PathOf(const Object* object);
  /// A content file as JSON; logs a missing file or a syntax error (with line and column).
  static std::optional<JsonValue> ReadJson(std::string_view path);
  /// Forgets every loaded asset and prefab (tests; pointers to them dangle afterwards).
  static void Clear();
};

}  // namespace engine
