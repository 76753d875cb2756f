#pragma once
// A yes/no test a chain's helper asks before the chain starts.
#include <string_view>

#include "platform/engine/Component.h"

namespace Core::TaskSystem::Helpers {

class TasksHelperCondition : public engine::Behaviour {
 public:
  virtual bool IsComplete() = 0;

  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::TaskSystem::Helpers
