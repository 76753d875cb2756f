#include "gameplay/GameplayLibrary.h"

#include "combat/CombatLibrary.h"
#include "gameplay/cameras/CameraController.h"
#include "gameplay/cameras/CameraHolder.h"
#include "gameplay/cameras/LevelCamera.h"
#include "gameplay/input/InputSystem.h"
#include "gameplay/input/InputSystemUIProvider.h"
#include "gameplay/input/UIJoystickInput.h"
#include "gameplay/levels/AllLevelsData.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "gameplay/levels/LevelConfig.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void GameplayLibrary::Register() {
  CombatLibrary::Register();
  if (!engine::Libraries::FirstRegistration("gameplay")) return;

  engine::World::AddResetHandler([] {
    GameLevelsManager::ForgetPublished();
    InputSystem::Forget();
    InputSystemUIProvider::Instance = nullptr;
    InputSystemUIProvider::joystickInput = nullptr;
  });

  engine::TypeRegistry::RegisterAsset<GameLevelsManager>();
  engine::TypeRegistry::RegisterAsset<Infrastructure::Currencies::AllLevelsData>();
  engine::TypeRegistry::RegisterAsset<LevelConfig>();
  engine::TypeRegistry::RegisterAsset<InputSystem>();
  engine::TypeRegistry::RegisterAsset<InputSystemUIProvider>();
  engine::TypeRegistry::RegisterComponent<UIJoystickInput>();
  engine::TypeRegistry::RegisterAsset<CameraController>();
  engine::TypeRegistry::RegisterComponent<CameraHolder>();
  engine::TypeRegistry::RegisterComponent<LevelCamera>();
}
