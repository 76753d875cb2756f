#pragma once
// Turns a vision into the nearest actor of the wanted kinds: the target of a targeted attack.
//
// OnEnabled rebuilds the target list from the vision's current objects (those that are actors
// of a wanted kind and can be damaged, in the vision's order) and follows the vision's arrivals
// and departures until OnDisabled; the list stays as it is while disabled. Each new target is
// logged as "Add attack target to vision <name of the target's owner object>". GetTarget gives
// the target whose owner is nearest to the attacker (squared straight-line distance in 3D; the
// one listed first among equals), or none.
//
// Targets, the vision and the attacker are scene objects: one that has been destroyed is
// skipped (a target is dropped from the list), never read.
#include <memory>
#include <vector>

#include "combat/actors/ActorType.h"
#include "combat/interactions/IAttackTargetProvider.h"
#include "combat/interactions/IDamageable.h"
#include "combat/interactions/IVisionProvider.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Core::Characters::Interactions::Combat {

class ActorTargetProvider : public IAttackTargetProvider {
 public:
  using IDamageable = Damageable::IDamageable;
  using IDetectable = Detectable::IDetectable;
  using IVisionProvider = Detectable::IVisionProvider;

  ActorTargetProvider(engine::Transform* owner, IVisionProvider* visionProvider, std::vector<ActorType> possibleTargets);

  void OnEnabled() override;
  void OnDisabled() override;
  IDamageable* GetTarget() override;

  /// The live targets, in the order they were listed.
  std::vector<IDamageable*> DetectedTargets();

 private:
  struct Target {
    IDamageable* damageable;
    std::shared_ptr<engine::ObjectTracker> tracker;  // null when the target is no engine object
    bool Alive() const { return !tracker || tracker->object != nullptr; }
  };
  /// The object as a target of a wanted kind, or null.
  IDamageable* AsWantedTarget(IDetectable& detectable) const;
  bool VisionAlive() const { return !visionTracker || visionTracker->object != nullptr; }
  void Prune();
  void OnObjectDetected(IDetectable& detectable);
  void OnObjectMissed(IDetectable& detectable);

  std::vector<Target> detectedTargets;
  std::vector<ActorType> possibleTargets;
  IVisionProvider* visionProvider;
  std::shared_ptr<engine::ObjectTracker> visionTracker;
  engine::Ref<engine::Transform> owner;
  engine::SubscriptionSet visionEvents;
};

}  // namespace Core::Characters::Interactions::Combat
