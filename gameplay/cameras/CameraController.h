#pragma once
// The process-wide camera rig, a service: created once from its template when the service is
// created (kept across scenes), it switches between the menu, game-loop, level-complete and
// level-failed virtual cameras. Asking for the camera already active does nothing (its follow
// target stays); otherwise the previous one is switched off and the asked one on, following the
// given target. Each stage's LevelCamera sets the game-loop camera's pose (and lens size for an
// orthographic camera).
#include <string_view>

#include "core/services/IService.h"
#include "gameplay/cameras/CameraHolder.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Vector3.h"

class CameraController : public engine::DataAsset, public Infrastructure::Services::IService {
 public:
  static constexpr std::string_view TypeName = "CameraController";

  CameraHolder* cameraHolderPrefab = nullptr;

  void OnServiceCreated() override;
  void OnServiceDestroyed() override {}

  CameraHolder* CreateCameraHolder(CameraHolder* prefab);
  void ActivateCameraHolder(CameraHolder* cameraHolder);
  void SetMenuCamera(engine::Transform* followTarget);
  void SetLevelCompleteCamera(engine::Transform* followTarget);
  void SetLevelFailedCamera(engine::Transform* followTarget);
  void SetGameLoopCamera();
  void SetupGameLoopCamera(engine::Vector3 position, engine::Vector3 rotation);
  void SetupGameLoopCamera(engine::Vector3 position, engine::Vector3 rotation, float orthographicSize);
  void EnableCamera(camera_rig::VirtualCamera* camera);
  bool IsCameraEnabled(camera_rig::VirtualCamera* camera) const { return camera && activeCamera.Get() == camera; }
  void DisableActiveCamera();

  CameraHolder* ActiveCameraHolder() const { return activeCameraHolder.Get(); }
  camera_rig::VirtualCamera* ActiveCamera() const { return activeCamera.Get(); }

  template <class V>
  void Fields(V& v) {
    v("cameraHolderPrefab", cameraHolderPrefab);
  }

 private:
  void Switch(camera_rig::VirtualCamera* camera, engine::Transform* followTarget, bool follows);

  engine::Ref<CameraHolder> activeCameraHolder;
  engine::Ref<camera_rig::VirtualCamera> activeCamera;
};
