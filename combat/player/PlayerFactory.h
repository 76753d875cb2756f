#pragma once
// The service that makes the player's character for a level scene. Create(spawnPoint) copies
// the template as a child of the spawn point (keeping the template's local pose), remembers the
// copy as Player, gives it a copy of the base stats (the asset itself never changes), raises
// OnPlayerCreated with it and returns it; the caller initialises it next.
//
// Player keeps naming the last player made, also once its scene is gone: readers test it for
// null (a destroyed object reads as null). While the service lives it is the combat library's
// IPlayerFactory (PlayerTransform: the living player's transform, or null).
#include <memory>
#include <string_view>

#include "combat/actors/IPlayerFactory.h"
#include "combat/player/PlayerActor.h"
#include "combat/stats/StatsConfig.h"
#include "core/services/IService.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"

namespace Core::Characters {

class PlayerFactory : public engine::DataAsset, public ::Infrastructure::Services::IService, public IPlayerFactory {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.PlayerFactory";

  /// The template (content).
  PlayerActor* playerPrefab = nullptr;
  /// The player's base stats (content).
  Core::Stats::StatsConfig* statsConfig = nullptr;

  static inline engine::Event<PlayerActor&> OnPlayerCreated;

  Core::Stats::StatsConfig* BaseStats() const { return statsConfig; }
  /// The last player made; null before the first and once it is destroyed.
  PlayerActor* Player() const { return player.Get(); }

  /// The player under `spawnPoint` (at the scene root when it is null); null, with an error
  /// line, when there is no template.
  PlayerActor* Create(engine::Transform* spawnPoint);

  /// Installs the service as IPlayerFactory::Instance.
  void OnServiceCreated() override;
  void OnServiceDestroyed() override;
  engine::Transform* PlayerTransform() override;
  /// The current player's stats (for the forced upgrade's offer).
  Core::Stats::IStatsProvider* PlayerStatsProvider() override { return player ? player->StatsProvider() : nullptr; }

  template <class V>
  void Fields(V& v) {
    v("playerPrefab", playerPrefab);
    v("statsConfig", statsConfig);
  }

 private:
  engine::Ref<PlayerActor> player;
};

}  // namespace Core::Characters
