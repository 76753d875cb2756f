#pragma once
// Fires camera impulses from its object's position: with its own settings and default velocity,
// with a given velocity, or with the default velocity scaled by a force.
#include <string_view>

#include "platform/camera_rig/ImpulseDefinition.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace camera_rig {

class ImpulseSource : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "CameraRig.ImpulseSource";

  ImpulseDefinition definition;
  engine::Vector3 defaultVelocity{0.0f, -1.0f, 0.0f};

  void GenerateImpulse();
  void GenerateImpulse(float force);
  void GenerateImpulse(engine::Vector3 velocity);
  void GenerateImpulseWithVelocity(engine::Vector3 velocity) { GenerateImpulse(velocity); }
  void GenerateImpulseAt(engine::Vector3 position, engine::Vector3 velocity);

  template <class V>
  void Fields(V& v) {
    v("definition", definition);
    v("defaultVelocity", defaultVelocity);
  }
};

}  // namespace camera_rig
