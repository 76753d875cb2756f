#pragma once
// An actor that can be hit and die as a whole (the player and enemy actors; chain units take
// hits through their parts' Damageable instead). Targeted attacks collect their targets
// through it.
#include "combat/interactions/IDamageData.h"
#include "combat/interactions/IDetectable.h"
#include "core/states/StateParts.h"
#include "platform/engine/Event.h"
#include "platform/engine/Transform.h"

namespace Core::Characters::Interactions::Damageable {

class IDamageable : public Detectable::IDetectable, public virtual Core::States::IContextProperty {
 public:
  virtual engine::Event<IDamageable&>& OnDeath() = 0;
  virtual engine::Event<IDamageable&, IDamageData&>& OnHit() = 0;
  /// The actor's own transform.
  virtual engine::Transform* Owner() = 0;
  virtual bool IsDead() const = 0;
  virtual void HandleDamage(IDamageData& damageData) = 0;
};

}  // namespace Core::Characters::Interactions::Damageable
