#pragma once
// Turns an attacker toward a point before an aimed attack, and back afterwards. Nothing in the
// game offers one; an aimed attack without it fires at once.
#include <functional>

#include "platform/engine/Transform.h"

namespace Core::Characters::Behaviors {

class IAimProvider {
 public:
  virtual ~IAimProvider() = default;
  virtual void Aim(engine::Transform* target, engine::Transform* weapon, std::function<void()> callback) = 0;
  virtual void Revert(std::function<void()> callback) = 0;
};

}  // namespace Core::Characters::Behaviors
