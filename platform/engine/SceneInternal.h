#pragma once
// Scene bookkeeping shared by Scene.cpp, GameObject.cpp and World.cpp (not for game code).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace engine {

struct SceneData {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
  bool persistent = false;
  std::vector<std::unique_ptr<GameObject>> roots;
};

struct SceneAccess {
  static SceneData* Get(int handle);
  /// The scene that new root objects go to (creating an "Untitled" one when none is loaded).
  static int ActiveOrDefault();
  static std::vector<std::unique_ptr<GameObject>>& Roots(int handle) { return Get(handle)->roots; }
  /// Every scene that holds live objects: the loaded ones in order, then the persistent one.
  static std::vector<int> LiveScenes();
  /// The same list without a copy, for lookups: `LiveSceneAt(i)` for i below `LiveSceneCount()`.
  static int LiveSceneCount();
  static int LiveSceneAt(int index);
  static void Attach(GameObject* go, int handle) { go->SetSceneRecursive(handle); }
  static void Refresh(GameObject* go) { go->RefreshActive(); }
  /// Destroys the whole tree now (OnDisable, OnDestroy) and removes it from its parent or scene.
  static void TearDown(GameObject* go);
};

}  // namespace engine
