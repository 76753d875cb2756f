#pragma once
// The one component of the boot scene that starts the game: it fixes the engine settings the game
// relies on, puts up the loading screen and enters the loading state of the game state machine.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"

class SceneEntryPoint;
namespace Infrastructure::Services {
class SceneLoader;
class ServiceLocator;
}  // namespace Infrastructure::Services

namespace Core::Infrastructure {

class LoadingScreen;

class GameLoader : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Infrastructure.GameLoader";

  /// Holds the boot and main service lists.
  ::Infrastructure::Services::ServiceLocator* serviceLocator = nullptr;
  /// The same scene loader the service lists register.
  ::Infrastructure::Services::SceneLoader* sceneLoader = nullptr;
  engine::Ref<LoadingScreen> loadingScreen;
  /// The boot scene's entry point (its manual switch set).
  engine::Ref<SceneEntryPoint> sceneEntryPoint;

  void Awake() override;

  template <class V>
  void Fields(V& v) {
    v("serviceLocator", serviceLocator);
    v("sceneLoader", sceneLoader);
    v("loadingScreen", loadingScreen);
    v("sceneEntryPoint", sceneEntryPoint);
  }

 private:
  /// Multi-touch off, no vertical sync, 60 frames per second, time scale 1.
  void SetGameSettings();
  /// Hands the loading screen to the scene loader and shows it.
  void SetLoadingScreen();
  void EnterGameLoadingState();
};

}  // namespace Core::Infrastructure
