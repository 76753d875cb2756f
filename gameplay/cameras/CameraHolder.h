/*
 * Groups the references that make up one camera rig and switches the rig on or off as a whole. The
 * getters resolve a reference at each call and may return null, so callers check the result before
 * using it. Choosing which virtual camera is shown is left to the code that holds the rig.
 */
#pragma once
// The camera rig: the rendering camera and the four virtual cameras the game switches between.
#include <string_view>

#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/rendering/Camera.h"

class CameraHolder : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "CameraHolder";

  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<camera_rig::VirtualCamera> gameLoopCamera;
  engine::Ref<camera_rig::VirtualCamera> menuCamera;
  engine::Ref<camera_rig::VirtualCamera> levelFailedCamera;
  engine::Ref<camera_rig::VirtualCamera> levelCompleteCamera;

  CameraHolder() = default;

  engine::Camera* MainCamera() const { return mainCamera.Get(); }
  camera_rig::VirtualCamera* GameLoopCamera() const { return gameLoopCamera.Get(); }
  camera_rig::VirtualCamera* MenuCamera() const { return menuCamera.Get(); }
  camera_rig::VirtualCamera* LevelFailedCamera() const { return levelFailedCamera.Get(); }
  camera_rig::VirtualCamera* LevelCompleteCamera() const { return levelCompleteCamera.Get(); }

  // Turns on the rig's own object only; virtual cameras switched off by Disable stay off until
  // each is activated itself.
  void Enable() { gameObject()->SetActive(true); }
  /// Switches the rig off with its four virtual cameras.
  void Disable() {
    gameObject()->SetActive(false);
    // Each camera carries its own active flag, so clearing it here keeps an old view from coming
    // back with the rig; unset references are skipped.
    for (auto* v : {GameLoopCamera(), MenuCamera(), LevelFailedCamera(), LevelCompleteCamera()})
      if (v) v->gameObject()->SetActive(false);
  }

  template <class V>
  void Fields(V& v) {
    v("mainCamera", mainCamera);
    v("gameLoopCamera", gameLoopCamera);
    v("menuCamera", menuCamera);
    v("levelFailedCamera", levelFailedCamera);
    v("levelCompleteCamera", levelCompleteCamera);
  }
};
