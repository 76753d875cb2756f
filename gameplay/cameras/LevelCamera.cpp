/*
 * Copies the placed camera's pose to the rig's game-loop camera, and does nothing without a camera
 * or a CameraController service.
 */
#include "gameplay/cameras/LevelCamera.h"

#include "core/services/Service.h"
#include "gameplay/cameras/CameraController.h"
#include "platform/engine/GameObject.h"

void LevelCamera::SetupCamera() {
  // An assigned reference wins; the camera on the same object is only the fallback.
  engine::Camera* placed = cam.Get() ? cam.Get() : gameObject()->GetComponent<engine::Camera>();
  using Infrastructure::Services::Service;
  if (!placed || !Service::Has<CameraController>()) return;
  CameraController* controller = &Service::Get<CameraController>();
  engine::Vector3 position = placed->transform()->position();
  engine::Vector3 angles = placed->transform()->eulerAngles();
  if (cameraType == CameraType::Orthographic) {
    controller->SetupGameLoopCamera(position, angles, placed->orthographicSize);
  } else {
    controller->SetupGameLoopCamera(position, angles);
  }
}
