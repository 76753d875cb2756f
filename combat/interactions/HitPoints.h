#pragma once
// The aim points of an enemy model: where plain hits and critical hits land. The enemy actor
// chooses between them.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Core::Characters {

class HitPoints : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.HitPoints";

  engine::Ref<engine::Transform> defaultHitPoint;
  engine::Ref<engine::Transform> criticalHitPoint;

  template <class V>
  void Fields(V& v) {
    v("defaultHitPoint", defaultHitPoint);
    v("criticalHitPoint", criticalHitPoint);
  }
};

}  // namespace Core::Characters
