#pragma once
// A blend of the rendering camera from one pose and lens to a virtual camera's, over `duration`
// seconds of game time, eased in and out (smoothstep of elapsed / duration).
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace camera_rig {

struct CameraBlend {
  engine::Vector3 fromPosition;
  engine::Quaternion fromRotation;
  float fromOrthographicSize = 5;
  float fromFieldOfView = 60;
  engine::Ref<VirtualCamera> to;
  float duration = 0;
  float elapsed = 0;

  bool IsComplete() const { return elapsed >= duration; }
  /// How far along the blend is, eased: 0 at the start, 1 at the end.
  float Weight() const;
};

}  // namespace camera_rig
