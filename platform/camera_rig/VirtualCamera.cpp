/*
 * Keeps the enabled virtual cameras in a static list ordered by activation, whose last entry is
 * live. Enabling moves a camera to the end; disabling or destroying removes it, so the raw
 * pointers do not outlive their cameras.
 */
#include "platform/camera_rig/VirtualCamera.h"

#include <algorithm>
#include <vector>

namespace camera_rig {

namespace {
std::vector<VirtualCamera*>& List() {
  static std::vector<VirtualCamera*> list;  // activation order: the last is live
  return list;
}
}  // namespace

VirtualCamera::~VirtualCamera() { std::erase(List(), this); }

void VirtualCamera::OnEnable() {
  auto& list = List();
  std::erase(list, this);
  list.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(List(), this); }

VirtualCamera* VirtualCamera::Live() { return List().empty() ? nullptr : List().back(); }

std::span<VirtualCamera* const> VirtualCamera::Active() { return List(); }

engine::Vector3 VirtualCamera::Position() const {
  // The offset is added in world axes; the target's rotation does not turn it.
  if (engine::Transform* f = follow.Get()) return f->position() + followOffset;
  return transform() ? transform()->position() : engine::Vector3::zero;
}

engine::Quaternion VirtualCamera::Rotation() const {
  return transform() ? transform()->rotation() : engine::Quaternion::identity;
}

}  // namespace camera_rig
