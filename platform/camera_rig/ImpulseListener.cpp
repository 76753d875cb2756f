/*
 * Moves a camera by the summed impulses and remembers the offset in `applied`, so that it can be
 * subtracted later. An enabled brain calls Unapply and Apply around its own placement; UpdateAll
 * does so for the other listeners.
 */
#include "platform/camera_rig/ImpulseListener.h"

#include <algorithm>
#include <vector>

#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/Impulses.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace camera_rig {

namespace {
std::vector<ImpulseListener*>& Listeners() {
  static std::vector<ImpulseListener*> list;
  return list;
}
}  // namespace

ImpulseListener::~ImpulseListener() {
  // The brain holds a plain pointer, cleared only if another listener has not taken the slot.
  if (CameraBrain* b = brain.Get(); b && b->listener == this) b->listener = nullptr;
  std::erase(Listeners(), this);
}

void ImpulseListener::OnEnable() {
  brain = GetComponent<CameraBrain>();
  if (CameraBrain* b = brain.Get()) b->listener = this;
  std::erase(Listeners(), this);
  Listeners().push_back(this);
}

void ImpulseListener::OnDisable() {
  if (CameraBrain* b = brain.Get(); b && b->listener == this) b->listener = nullptr;
  std::erase(Listeners(), this);
  // Without this the camera would stay displaced by the last shake.
  if (transform()) Unapply(*transform());
}

void ImpulseListener::UpdateAll() {
  auto& listeners = Listeners();
  for (size_t i = 0; i < listeners.size(); ++i) {
    ImpulseListener* l = listeners[i];
    if (l->brain.Get() && l->brain->isActiveAndEnabled()) continue;  // its brain placed and shook the camera
    l->Unapply(*l->transform());
    l->Apply(*l->transform());
  }
}

void ImpulseListener::Apply(engine::Transform& t) {
  if (!isActiveAndEnabled()) return;
  // Overwrites the remembered offset, so Unapply must run first; otherwise the old offset would
  // stay in the position for good.
  applied = Impulses::Offset(engine::Time::timeAsDouble()) * gain;
  t.SetPosition(t.position() + applied);
}

void ImpulseListener::Unapply(engine::Transform& t) {
  if (applied == engine::Vector3::zero) return;
  t.SetPosition(t.position() - applied);
  applied = engine::Vector3::zero;
}

}  // namespace camera_rig
