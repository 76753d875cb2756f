#pragma once
// A stage's placed camera: when the stage scene wakes, its pose (and its lens size when it is
// orthographic) becomes the game-loop view of the camera rig.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/rendering/Camera.h"

class LevelCamera : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "LevelCamera";
  enum class CameraType : int { None = 0, Perspective = 1, Orthographic = 2 };

  engine::Ref<engine::Camera> cam;
  CameraType cameraType = CameraType::Perspective;

  LevelCamera() = default;

  void Awake() override { SetupCamera(); }
  void SetupCamera();

  template <class V>
  void Fields(V& v) {
    v("cam", cam);
    v("cameraType", cameraType);
  }
};
