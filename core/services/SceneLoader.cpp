/*
 * Runs level loads as routines on the shared runner. Load refuses an overlap, then LoadRoutine
 * awaits UnloadRoutine and LoadSceneRoutine in turn, so the old level is gone before the new one
 * comes in. isLoading is set at the start of that chain and cleared on both of its exits;
 * LoadScene and UnloadScene start single steps and leave it alone.
 */
#include "core/services/SceneLoader.h"

#include <fmt/format.h>

#include <vector>

#include "core/extensions/NumberExtensions.h"
#include "core/services/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "publisher_sdk/Halvora.h"

namespace Infrastructure::Services {

using Core::Infrastructure::CoroutineRunner;

engine::RoutineHandle SceneLoader::Load(const std::string& sceneName, bool /*showLoadingScreen*/,
                                        bool /*hideLoadingScreen*/) {
  if (IsLoading()) {
    engine::Debug::LogError(fmt::format("Scene loader: a level load is running; the load of {} is refused.", sceneName));
    return {};
  }
  loadRoutine = CoroutineRunner::StartRoutine(LoadRoutine(sceneName));
  return loadRoutine;
}

engine::RoutineHandle SceneLoader::LoadScene(const std::string& sceneName) {
  return CoroutineRunner::StartRoutine(LoadSceneRoutine(sceneName, nullptr));
}

engine::RoutineHandle SceneLoader::UnloadScene(int startFrom) {
  return CoroutineRunner::StartRoutine(UnloadRoutine(startFrom));
}

engine::Routine SceneLoader::LoadRoutine(std::string sceneName) {
  isLoading = true;
  OnLevelLoadStart();
  if (loadingScreen) loadingScreen->Show();
  co_await UnloadRoutine(1);
  bool loaded = false;
  co_await LoadSceneRoutine(sceneName, &loaded);
  // A failed load clears the flag so that another Load is accepted; the loading screen stays up,
  // OnLevelLoadEnd is not raised and isFirstLoad keeps its value.
  if (!loaded) {
    isLoading = false;
    co_return;
  }
  co_await engine::NextFrame();
  if (loadingScreen) loadingScreen->Hide();
  SendFirstLoadTimeAnalytics();
  // Cleared before the event, so a listener can ask for the next load at once.
  isLoading = false;
  OnLevelLoadEnd();
}

engine::Routine SceneLoader::UnloadRoutine(int startFrom) {
  // The scenes are listed before any is unloaded, because indices shift as scenes go: with 0, 1
  // and 2 loaded, removing 1 moves 2 into its place, and a direct walk would miss it.
  std::vector<engine::Scene> scenes;
  for (int i = startFrom; i < engine::SceneManager::sceneCount(); ++i) scenes.push_back(engine::SceneManager::GetSceneAt(i));
  for (const engine::Scene& scene : scenes) {
    if (auto op = engine::SceneManager::UnloadSceneAsync(scene)) co_await op;
  }
  // Unused assets are released and memory collected with the scene; nothing more to do here.
}

engine::Routine SceneLoader::LoadSceneRoutine(std::string sceneName, bool* loaded) {
  auto op = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  while (!op->isDone) {
    if (loadingScreen) loadingScreen->UpdateProgress(op->progress);
    co_await engine::NextFrame();
  }
  if (op->failed) {
    engine::Debug::LogError(fmt::format("Scene loader: the scene {} could not be loaded.", sceneName));
    co_return;
  }
  // Index 1 is the new scene when the boot scene alone was loaded before, as UnloadRoutine(1)
  // arranges.
  engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneAt(1));
  if (loaded) *loaded = true;
}

void SceneLoader::SendFirstLoadTimeAnalytics() {
  if (!isFirstLoad) return;
  isFirstLoad = false;
  const std::string seconds = engine::ToString(engine::Time::realtimeSinceStartup());
  engine::Debug::Log(Extensions::SetColor(fmt::format("<Log first load time: {0} seconds.", seconds),
                                          engine::Color(0.5f, 0.5f, 0.5f, 1.0f)));
  HalvoraSpace::Halvora::LogGameLoadTime();
}

}  // namespace Infrastructure::Services
