#pragma once
// Done while the owner's vision lists at least one T (see DetectionConditionBase).
#include "combat/actors/conditions/DetectionConditionBase.h"

namespace Core::Characters::Conditions {

template <class T>
class TargetDetectedCondition : public DetectionConditionBase<T> {
 public:
  bool IsDone() override { return !this->DetectedTargets().empty(); }
};

}  // namespace Core::Characters::Conditions
