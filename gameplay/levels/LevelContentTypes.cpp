/*
 * Registers three data asset types with the engine's type registry and keeps no state itself.
 */
#include "gameplay/levels/LevelContentTypes.h"

#include "gameplay/levels/AllLevelsData.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "gameplay/levels/LevelConfig.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"

void RegisterLevelContentTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterAsset<GameLevelsManager>();
  TypeRegistry::RegisterAsset<Infrastructure::Currencies::AllLevelsData>();
  // LevelController reads a level's stages from this asset, reached through the catalogue entry's
  // levelConfig reference.
  TypeRegistry::RegisterAsset<LevelConfig>();
}
