#pragma once
// Drives the rendering camera on its object (an engine::Camera) from the live virtual camera:
// every frame after LateUpdate (the LateUpdate hook, order 100, after everything that moves what
// the cameras follow) it takes the live camera's position, rotation and lens (orthographic size and
// field of view). When the live camera changes it blends from where the rendering camera is to the
// new one over `blendTime` seconds of game time (see CameraBlend); the first live camera, or a
// blend time of 0, is a cut. With no live camera the rendering camera stays where it is. An
// ImpulseListener on the same object adds its shake on top.
#include <optional>
#include <string_view>

#include "platform/camera_rig/CameraBlend.h"
#include "platform/engine/Component.h"
#include "platform/engine/rendering/Camera.h"

namespace camera_rig {

class ImpulseListener;

class CameraBrain : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "CameraRig.CameraBrain";

  CameraBrain() = default;

  float blendTime = 1;

  /// The virtual camera the rendering camera shows (or blends to), or nullptr.
  VirtualCamera* ActiveVirtualCamera() const { return active.Get(); }
  bool IsBlending() const { return blend.has_value(); }
  /// The blend under way, if any.
  const std::optional<CameraBlend>& ActiveBlend() const { return blend; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  ~CameraBrain() override;
  /// Places the rendering camera (the frame calls it for every enabled brain).
  void UpdateCamera();
  /// Every enabled brain, in enabling order, then every listener without one (the frame's hook).
  static void UpdateAll();

  template <class V>
  void Fields(V& v) {
    v("blendTime", blendTime);
  }

 private:
  friend class ImpulseListener;
  engine::Ref<VirtualCamera> active;
  std::optional<CameraBlend> blend;
  engine::Ref<engine::Camera> output;
  ImpulseListener* listener = nullptr;  // set by the listener while it is enabled
};

}  // namespace camera_rig
