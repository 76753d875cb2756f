#pragma once
// Names the element a spotlight follows, at the moment the spotlight is shown: each kind reads
// one element of a live screen through its provider's static screen references. GetTarget()
// returns null when that screen or element does not exist (the spotlight then refuses to show,
// with an error line); it never reads a screen that is gone.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

class UnmaskTargetProvider : public engine::Behaviour {
 public:
  virtual engine::Transform* GetTarget() = 0;
};
