/*
 * Narrows the trigger area's enter events to colliders carrying the player's actor and raises the
 * part's contact event for them, dropping an earlier subscription when enabled again.
 */
#include "gameplay/chains/ChainUnitStartPart.h"

#include "combat/actors/IActor.h"
#include "platform/engine/GameObject.h"

bool ChainUnitStartPart::IsPlayer(const engine::Collider& collider) {
  auto* actor = collider.GetComponent<Core::Characters::IActor>();
  return actor && actor->Type() == Core::Characters::ActorType::Player;
}

void ChainUnitStartPart::OnEnable() {
  entered.Reset();
  if (auto* area = triggerArea.Get())
    entered = area->OnEnter.Subscribe([this](engine::Collider& other) {
      if (IsPlayer(other)) InvokeOnPlayerCollision();
    });
}
