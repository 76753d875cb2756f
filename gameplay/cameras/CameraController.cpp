/*
 * Keeps one active rig and one active virtual camera, and changes them by switching game objects
 * on and off. The rig has to be activated before the Set methods do anything, since they look
 * their camera up in it and return quietly when there is none. They all pass through Switch, while
 * the SetupGameLoopCamera overloads only pose the game-loop camera and do not make it active.
 */
#include "gameplay/cameras/CameraController.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"


void CameraController::OnServiceCreated() { ActivateCameraHolder(CreateCameraHolder(cameraHolderPrefab)); }

CameraHolder* CameraController::CreateCameraHolder(CameraHolder* prefab) {
  if (!prefab) {
    engine::Debug::LogError("CameraController: no camera rig template is set.");
    return nullptr;
  }
  CameraHolder* made = engine::Instantiate(prefab);
  // The rig lives for the process.
  engine::DontDestroyOnLoad(made->gameObject());
  return made;
}

// A null holder, as CreateCameraHolder returns without a template, leaves the current rig in
// place. Otherwise the old rig goes off before the new one comes on.
void CameraController::ActivateCameraHolder(CameraHolder* holder) {
  if (!holder) return;
  CameraHolder* active = activeCameraHolder.Get();
  if (active == holder) return;
  if (active) active->Disable();
  activeCameraHolder = holder;
  holder->gameObject()->SetActive(true);
}

void CameraController::Switch(camera_rig::VirtualCamera* camera, engine::Transform* followTarget, bool follows) {
  if (!camera || activeCamera.Get() == camera) return;
  if (auto* previous = activeCamera.Get()) previous->gameObject()->SetActive(false);
  activeCamera = camera;
  camera->gameObject()->SetActive(true);
  // The game-loop camera passes false here, so whatever follow target it already has is left
  // untouched instead of being set to null.
  if (follows) camera->SetFollow(followTarget);
}

void CameraController::SetMenuCamera(engine::Transform* t) {
  if (auto* h = activeCameraHolder.Get()) Switch(h->MenuCamera(), t, true);
}
void CameraController::SetLevelCompleteCamera(engine::Transform* t) {
  if (auto* h = activeCameraHolder.Get()) Switch(h->LevelCompleteCamera(), t, true);
}
void CameraController::SetLevelFailedCamera(engine::Transform* t) {
  if (auto* h = activeCameraHolder.Get()) Switch(h->LevelFailedCamera(), t, true);
}
void CameraController::SetGameLoopCamera() {
  if (auto* h = activeCameraHolder.Get()) Switch(h->GameLoopCamera(), nullptr, false);
}

void CameraController::SetupGameLoopCamera(engine::Vector3 position, engine::Vector3 rotation) {
  CameraHolder* h = activeCameraHolder.Get();
  camera_rig::VirtualCamera* cam = h ? h->GameLoopCamera() : nullptr;
  if (!cam) return;
  cam->transform()->SetPosition(position);
  cam->transform()->SetEulerAngles(rotation);
}

void CameraController::SetupGameLoopCamera(engine::Vector3 position, engine::Vector3 rotation, float orthographicSize) {
  SetupGameLoopCamera(position, rotation);
  CameraHolder* h = activeCameraHolder.Get();
  if (camera_rig::VirtualCamera* cam = h ? h->GameLoopCamera() : nullptr) cam->orthographicSize = orthographicSize;
}

// Unlike Switch, this leaves the previously active camera's object on and does not touch the
// follow target.
void CameraController::EnableCamera(camera_rig::VirtualCamera* camera) {
  if (!camera) return;
  activeCamera = camera;
  camera->gameObject()->SetActive(true);
}

void CameraController::DisableActiveCamera() {
  if (auto* c = activeCamera.Get()) c->gameObject()->SetActive(false);
}
