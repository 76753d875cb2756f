/*
 * Places each enabled brain's camera once a frame from the live virtual camera, by a cut or an
 * eased blend. UpdateCamera first takes off the last shake, then notices a change of live camera,
 * works out the pose and lens, writes them and shakes again. That order keeps the shake out of the
 * pose a blend starts from.
 */
#include "platform/camera_rig/CameraBrain.h"

#include <algorithm>
#include <vector>

#include "platform/camera_rig/ImpulseListener.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/rendering/Camera.h"

namespace camera_rig {

using engine::Quaternion;
using engine::Vector3;

float CameraBlend::Weight() const {
  // Full weight without a division by zero. Otherwise, with duration 2 and elapsed 0.5, t is 0.25
  // and the weight 0.0625 * 2.5 = 0.156.
  if (duration <= 0) return 1;
  float t = engine::Mathf::Clamp01(elapsed / duration);
  return t * t * (3 - 2 * t);
}

namespace {
std::vector<CameraBrain*>& Brains() {
  static std::vector<CameraBrain*> list;
  return list;
}
}  // namespace

void CameraBrain::Awake() { output = GetComponent<engine::Camera>(); }

CameraBrain::~CameraBrain() { std::erase(Brains(), this); }

void CameraBrain::OnEnable() {
  // Erasing first keeps one entry per brain; a second one would advance its blend twice a frame.
  std::erase(Brains(), this);
  Brains().push_back(this);
}

void CameraBrain::OnDisable() { std::erase(Brains(), this); }

void CameraBrain::UpdateAll() {
  // Index loop: a brain never enables or disables another while placing its camera, but stay
  // safe if one does.
  auto& brains = Brains();
  for (size_t i = 0; i < brains.size(); ++i) brains[i]->UpdateCamera();
  ImpulseListener::UpdateAll();
}

void CameraBrain::UpdateCamera() {
  engine::Transform* t = transform();
  engine::Camera* camera = output.Get();
  VirtualCamera* live = VirtualCamera::Live();
  // The pose without the last frame's shake.
  if (ImpulseListener* l = listener) l->Unapply(*t);
  if (live && live != active.Get()) {
    if (active.Get() && blendTime > 0) {
      CameraBlend b;
      // Starts from the pose on screen, so a change in the middle of another blend goes on without
      // a jump.
      b.fromPosition = t->position();
      b.fromRotation = t->rotation();
      b.fromOrthographicSize = camera ? camera->orthographicSize : live->orthographicSize;
      b.fromFieldOfView = camera ? camera->fieldOfView : live->fieldOfView;
      b.to = live;
      b.duration = blendTime;
      blend = b;
    } else {
      blend.reset();
    }
    active = live;
  }
  VirtualCamera* target = active.Get();
  // With no usable target the pose stays and a running blend does not advance. `active` is kept,
  // so the same camera coming back continues instead of starting a new blend.
  if (!target || !target->isActiveAndEnabled()) {
    if (ImpulseListener* l = listener) l->Apply(*t);
    return;
  }
  Vector3 position = target->Position();
  Quaternion rotation = target->Rotation();
  float size = target->orthographicSize, fov = target->fieldOfView;
  if (blend) {
    blend->elapsed += engine::Time::deltaTime();
    float w = blend->Weight();
    position = Vector3::LerpUnclamped(blend->fromPosition, position, w);
    rotation = Quaternion::Slerp(blend->fromRotation, rotation, w);
    size = engine::Mathf::LerpUnclamped(blend->fromOrthographicSize, size, w);
    fov = engine::Mathf::LerpUnclamped(blend->fromFieldOfView, fov, w);
    // The clamped weight was already 1 here, so this frame shows the target's exact pose and
    // dropping the blend causes no step.
    if (blend->IsComplete()) blend.reset();
  }
  t->SetPosition(position);
  t->SetRotation(rotation);
  if (camera) {
    camera->orthographicSize = size;
    camera->fieldOfView = fov;
  }
  if (ImpulseListener* l = listener) l->Apply(*t);
}

}  // namespace camera_rig
