/*
 * Turns an effect template into a playing, parentless copy. No reference to it is kept here, so
 * its removal rests with the template or the caller.
 */
#include "gameplay/obstacles/ObstacleVfx.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

engine::ParticleSystem* ObstacleVfx::PlayAt(const engine::ParticleSystem* prefab, engine::Vector3 position) {
  if (!engine::Alive(prefab)) return nullptr;
  engine::ParticleSystem* effect = engine::Instantiate(prefab, nullptr);
  if (!effect) return nullptr;
  effect->transform()->SetPosition(position);
  effect->transform()->SetRotation(prefab->transform()->rotation());
  effect->Play();
  return effect;
}
