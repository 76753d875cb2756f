#pragma once
// Turns the audio listener's object to face where the main camera faces, about the vertical axis
// only: every frame its world yaw becomes the camera's, its own pitch and roll stay (degrees).
// The camera is the main camera found before the first frame; without one the object keeps its
// rotation.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"

namespace Audio {

class AudioListenerRotator : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Audio.AudioListenerRotator";

  void Start() override;
  void Update() override;

  /// The camera's transform taken at start (none before, or without a main camera).
  engine::Transform* MainCamera() const { return mainCamera.Get(); }

  template <class V>
  void Fields(V&) {}

 private:
  engine::Ref<engine::Transform> mainCamera;
};

}  // namespace Audio
