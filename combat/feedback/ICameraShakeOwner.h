#pragma once
// An owner that can shake the camera (a chain unit), reached through its state-machine context.
#include "combat/feedback/ICameraShakeProvider.h"
#include "core/states/StateParts.h"

namespace Core::Characters::Interactions::Combat::Shake {

class ICameraShakeOwner : public virtual Core::States::IContextProperty {
 public:
  virtual ICameraShakeProvider* CameraShakeProvider() = 0;
};

}  // namespace Core::Characters::Interactions::Combat::Shake
