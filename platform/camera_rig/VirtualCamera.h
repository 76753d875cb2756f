#pragma once
// A virtual camera: a pose (its object's transform) and a lens that the rendering camera takes on
// while this one is live. With a follow target, its position is the target's position plus
// `followOffset` (read when the rendering camera updates); its rotation stays its own.
//
// The live camera is the most recently activated of the active, enabled virtual cameras: turning
// one on makes it live, turning the live one off hands over to the one activated before it.
#include <span>
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace camera_rig {

class VirtualCamera : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "CameraRig.VirtualCamera";

  VirtualCamera() = default;
  ~VirtualCamera() override;

  engine::Ref<engine::Transform> follow;
  engine::Vector3 followOffset;
  /// The lens: half the view height of an orthographic camera, the vertical angle of a perspective one.
  float orthographicSize = 5;
  float fieldOfView = 60;

  engine::Transform* Follow() const { return follow.Get(); }
  void SetFollow(engine::Transform* target) { follow = target; }
  /// Where the camera stands now (the follow target's position plus the offset, when following).
  engine::Vector3 Position() const;
  engine::Quaternion Rotation() const;

  /// The live camera, or nullptr when no virtual camera is active.
  static VirtualCamera* Live();
  /// Active, enabled virtual cameras, most recently activated last.
  static std::span<VirtualCamera* const> Active();

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("follow", follow);
    v("followOffset", followOffset);
    v("orthographicSize", orthographicSize);
    v("fieldOfView", fieldOfView);
  }
};

}  // namespace camera_rig
