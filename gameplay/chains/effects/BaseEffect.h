#pragma once
// Something a chain part or a chain switches on and off with the chain.
#include "platform/engine/Component.h"

class BaseEffect : public engine::Behaviour {
 public:
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};
