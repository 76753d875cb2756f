#pragma once
// Scenes: an ordered list of loaded scenes, an active scene (where new objects go), additive
// loads and unloads that progress over frames, and the persistent scene that holds objects kept
// across loads (it is not in the loaded list).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"

namespace engine {

class GameObject;

/// A handle to a scene; stays safe to hold after the scene is unloaded (it then reads invalid).
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle(handle) {}
  bool IsValid() const;
  bool isLoaded() const;
  std::string name() const;
  int buildIndex() const;
  int GetHandle() const { return handle; }
  size_t rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  bool operator==(const Scene& o) const { return handle == o.handle; }

 private:
  int handle = 0;
};

enum class LoadSceneMode : int { Single = 0, Additive = 1 };

/// Progress of an asynchronous scene load or unload. Awaitable from a routine.
class AsyncOperation {
 public:
  float progress = 0;
  bool isDone = false;
  /// True when the operation could not do what was asked (unknown scene, invalid handle).
  bool failed = false;
  Scene scene;
  Event<AsyncOperation&> completed;
  int priority = 0;
};

class SceneManager {
 public:
  /// Builds a scene's objects into `scene` (roots added with AddRoot). Returns false on failure.
  using SceneSource = std::function<bool(Scene scene)>;

  /// Makes a scene name loadable. The content loader registers every scene file.
  static void RegisterScene(std::string name, SceneSource source, int buildIndex = -1);
  static bool IsRegistered(std::string_view name);

  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(std::string_view name);
  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  /// A new empty loaded scene, added at the end of the list.
  static Scene CreateScene(std::string name);
  /// The scene that holds objects moved with DontDestroyOnLoad.
  static Scene PersistentScene();

  /// Loads now (objects created, Awake and OnEnable called) and returns the scene.
  static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Loads over the next frames; the objects exist (Awake and OnEnable called) when isDone.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  /// Unloads over the next frames: its objects get OnDisable and OnDestroy, their routines and
  /// tweens end.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

  /// Frames a load or unload takes (at least 1; the work is done in its last frame).
  static inline int operationFrames = 1;

  /// Adds an object tree (a template made with GameObject::CreateTemplate) as a root of a
  /// loaded scene; it becomes live.
  static GameObject* AddRoot(Scene scene, std::unique_ptr<GameObject> root);
  /// Adds several roots at once: every one is in the scene before the first of them wakes, so an
  /// Awake can find the scene's other objects (a loaded scene's objects all exist before any of
  /// them wakes). They wake in list order.
  static void AddRoots(Scene scene, std::vector<std::unique_ptr<GameObject>> roots);

  /// Moves a root object with its children to the end of the roots of another scene that holds
  /// live objects (a loaded one or the persistent one). Logs an error and changes nothing for a
  /// missing or destroyed object, a child object, a template, or a scene that is not there.
  static void MoveGameObjectToScene(GameObject* go, Scene scene);

  static inline Event<Scene, LoadSceneMode> sceneLoaded;
  static inline Event<Scene> sceneUnloaded;
  static inline Event<Scene, Scene> activeSceneChanged;

  // Used by the World.
  static void ProgressOperations();
  static void Reset();
};

}  // namespace engine
