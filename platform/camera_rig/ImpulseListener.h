#pragma once
// Shakes its camera by the impulses under way: each frame after LateUpdate the object's position is moved by
// the summed shake (Impulses::Offset) times `gain`, after taking back the last frame's, so the
// shake never drifts the camera. With a CameraBrain on the same object, the brain applies it after
// placing the camera.
#include <string_view>

#include "platform/camera_rig/CameraBrain.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace camera_rig {

class ImpulseListener : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "CameraRig.ImpulseListener";

  ImpulseListener() = default;
  ~ImpulseListener() override;

  float gain = 1;

  /// The offset applied now.
  engine::Vector3 AppliedOffset() const { return applied; }

  void OnEnable() override;
  void OnDisable() override;
  /// Shakes every enabled listener that has no brain (the frame's hook, after the brains).
  static void UpdateAll();

  template <class V>
  void Fields(V& v) {
    v("gain", gain);
  }

 private:
  friend class CameraBrain;
  void Apply(engine::Transform& t);
  void Unapply(engine::Transform& t);
  engine::Vector3 applied;
  engine::Ref<CameraBrain> brain;
};

}  // namespace camera_rig
