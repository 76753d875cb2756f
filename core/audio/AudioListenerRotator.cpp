/*
 * Start looks the camera up once and Update reads it through the stored reference, so a main
 * camera that appears later is not picked up.
 */
#include "core/audio/AudioListenerRotator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/rendering/Camera.h"

namespace Audio {

void AudioListenerRotator::Start() {
  if (engine::Camera* camera = engine::Camera::main()) mainCamera = camera->transform();
}

void AudioListenerRotator::Update() {
  engine::Transform* camera = mainCamera.Get();
  if (camera == nullptr) return;
  const engine::Vector3 own = transform()->eulerAngles();
  // Own angles (10, 20, 0) under a camera yaw of 90 become (10, 90, 0).
  transform()->SetEulerAngles({own.x, camera->eulerAngles().y, own.z});
}

}  // namespace Audio
