#pragma once
// The touch turn: while the pointer is held off the user interface, the owner turns toward the
// ground point under the pointer (a ray from the main camera against the default layers), its
// forward moving by the fraction clamp(rotateSpeed x frame time, 0, 1) toward that direction.
#include <string_view>

#include "combat/actors/behaviors/RotateWithInputHelper.h"
#include "platform/engine/RefField.h"
#include "platform/engine/rendering/Camera.h"

namespace Core::Characters::Behaviors {

class RotateWithTouchHelper : public RotateWithInputHelper {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.RotateWithTouchHelper";

  float rotateSpeed = 100.0f;

  RotateWithTouchHelper() = default;

  void Initialize(engine::Transform* newOwner) override;
  void ApplyRotation(engine::Vector3 input) override;
  bool IsWork(engine::Vector3 input) override;

  template <class V>
  void Fields(V& v) {
    v("rotateSpeed", rotateSpeed);
  }

 private:
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Transform> owner;
};

}  // namespace Core::Characters::Behaviors
