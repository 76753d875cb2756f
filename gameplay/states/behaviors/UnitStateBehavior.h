#pragma once
// The shape every chain-unit behaviour shares: it never holds a state change (CanExit is true
// from the first entry on) and does nothing per frame. A behaviour whose binding failed in
// Initialize (the machine logged it once) does nothing at all afterwards.
#include "core/states/StateParts.h"

namespace Core::Characters::States::Behaviors {

class UnitStateBehavior : public Core::States::StateBehavior {
 public:
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  bool CanExit() override { return canExit; }

 protected:
  bool canExit = false;
};

}  // namespace Core::Characters::States::Behaviors
