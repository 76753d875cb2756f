/*
 * Spawns the player and keeps a reference to it, which the transform query reads back. The static
 * service pointer is set and cleared by the two service hooks.
 */
#include "combat/player/PlayerFactory.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters {

PlayerActor* PlayerFactory::Create(engine::Transform* spawnPoint) {
  if (playerPrefab == nullptr) {
    engine::Debug::LogError("PlayerFactory " + name + ": no player template is set; no player is made.");
    return nullptr;
  }
  PlayerActor* made = engine::Instantiate(playerPrefab, spawnPoint);
  if (made == nullptr) return nullptr;
  // Stored before the stats and the event, so a listener that asks this factory for the player
  // already finds the new one.
  player = made;
  made->SetStats(statsConfig ? statsConfig->CreateCopy() : engine::DataAsset::Create<Core::Stats::StatsConfig>("PlayerStats"));
  // Listeners may destroy the player; the caller gets what the reference then says.
  OnPlayerCreated.Invoke(*made);
  return player.Get();
}

void PlayerFactory::OnServiceCreated() { IPlayerFactory::Instance = this; }

void PlayerFactory::OnServiceDestroyed() {
  // Clears only its own registration: if another factory has installed itself since, that one
  // stays.
  if (IPlayerFactory::Instance == this) IPlayerFactory::Instance = nullptr;
}

engine::Transform* PlayerFactory::PlayerTransform() {
  PlayerActor* p = player.Get();
  return p ? p->transform() : nullptr;
}

}  // namespace Core::Characters
