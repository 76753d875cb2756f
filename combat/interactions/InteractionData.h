#pragma once
// The plain record of who acts on whom (IInteractionData). Both transforms read null once their
// objects are destroyed.
#include "combat/interactions/IInteractionData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Core::Characters::Interactions {

class InteractionData : public IInteractionData {
 public:
  engine::Ref<engine::Transform> interactor;
  engine::Ref<engine::Transform> target;

  InteractionData() = default;
  InteractionData(engine::Transform* interactor, engine::Transform* target) : interactor(interactor), target(target) {}

  engine::Transform* GetInteractor() const override { return interactor.Get(); }
  engine::Transform* GetTarget() const override { return target.Get(); }
};

}  // namespace Core::Characters::Interactions
