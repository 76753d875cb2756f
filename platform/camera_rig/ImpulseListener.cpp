#include "platform/camera_rig/ImpulseListener.h"

#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/Impulses.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace camera_rig {

ImpulseListener::~ImpulseListener() {
  if (CameraBrain* b = brain.Get(); b && b->listener == this) b->listener = nullptr;
}

void ImpulseListener::OnEnable() {
  brain = GetComponent<CameraBrain>();
  if (CameraBrain* b = brain.Get()) b->listener = this;
}

void ImpulseListener::OnDisable() {
  if (CameraBrain* b = brain.Get(); b && b->listener == this) b->listener = nullptr;
  if (transform()) Unapply(*transform());
}

void ImpulseListener::LateUpdate() {
  if (brain.Get() && brain->isActiveAndEnabled()) return;  // the brain places the camera, then shakes it
  Unapply(*transform());
  Apply(*transform());
}

void ImpulseListener::Apply(engine::Transform& t) {
  if (!isActiveAndEnabled()) return;
  applied = Impulses::Offset(engine::Time::timeAsDouble()) * gain;
  t.SetPosition(t.position() + applied);
}

void ImpulseListener::Unapply(engine::Transform& t) {
  if (applied == engine::Vector3::zero) return;
  t.SetPosition(t.position() - applied);
  applied = engine::Vector3::zero;
}

}  // namespace camera_rig
