#include "gameplay/GameplayLibrary.h"

#include "combat/CombatLibrary.h"
#include "gameplay/levels/AllLevelsData.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "gameplay/levels/LevelConfig.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void GameplayLibrary::Register() {
  CombatLibrary::Register();
  if (!engine::Libraries::FirstRegistration("gameplay")) return;

  engine::World::AddResetHandler([] { GameLevelsManager::ForgetPublished(); });

  engine::TypeRegistry::RegisterAsset<GameLevelsManager>();
  engine::TypeRegistry::RegisterAsset<Infrastructure::Currencies::AllLevelsData>();
  engine::TypeRegistry::RegisterAsset<LevelConfig>();
}
