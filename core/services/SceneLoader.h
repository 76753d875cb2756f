#pragma once
// Loads each level scene on top of the boot scene: unloads every scene above the boot scene,
// loads the new one additively behind the loading screen, makes it active, then uncovers it.
#include <string>

#include "core/services/IService.h"
#include "core/services/LoadingScreen.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Infrastructure::Services {

class SceneLoader : public engine::DataAsset, public IService {
 public:
  static constexpr std::string_view TypeName = "Infrastructure.Services.SceneLoader";

  /// The boot scene's loading screen, handed over by the boot sequence.
  engine::Ref<Core::Infrastructure::LoadingScreen> loadingScreen;
  /// Set when the service is created; cleared by the first completed level load.
  bool isFirstLoad = false;

  /// Raised when a level load begins, before anything is unloaded.
  static inline engine::Event<> OnLevelLoadStart;
  /// Raised when a level load has finished and the loading screen has started to hide.
  static inline engine::Event<> OnLevelLoadEnd;

  /// Starts the level load on the routine runner and returns its handle. The loading screen is
  /// shown and hidden whatever the flags say. A load asked for while one is running is refused
  /// with an error line (an empty handle is returned).
  engine::RoutineHandle Load(const std::string& sceneName, bool showLoadingScreen = true,
                             bool hideLoadingScreen = true);
  /// Starts the additive load of a scene alone and returns its handle.
  engine::RoutineHandle LoadScene(const std::string& sceneName);
  /// Whether a level load is running (one that ended on an error does not count).
  bool IsLoading() const { return isLoading && engine::IsRunning(loadRoutine); }

  void OnServiceCreated() override { isFirstLoad = true; }
  void OnServiceDestroyed() override {}

  /// Nothing is authored on the asset.
  template <class V>
  void Fields(V&) {}

 private:
  engine::RoutineHandle UnloadScene(int startFrom);
  void SendFirstLoadTimeAnalytics();

  engine::Routine LoadRoutine(std::string sceneName);
  engine::Routine LoadSceneRoutine(std::string sceneName, bool* loaded);
  engine::Routine UnloadRoutine(int startFrom);

  bool isLoading = false;
  engine::RoutineHandle loadRoutine;
};

}  // namespace Infrastructure::Services
