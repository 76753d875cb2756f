/*
 * Hosts routines for callers that have no component of their own: StartRoutine falls back to the
 * runner, which Instance builds when first needed, and StopRoutine works from the handle alone,
 * whoever hosts the routine.
 */
#include "core/services/CoroutineRunner.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::Infrastructure {

CoroutineRunner& CoroutineRunner::Instance() {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("Coroutine Runner");
    instance = object->AddComponent<CoroutineRunner>();
    engine::DontDestroyOnLoad(object);
  }
  return *instance;
}

engine::RoutineHandle CoroutineRunner::StartRoutine(engine::Routine routine, engine::Behaviour* owner) {
  // A null owner is valid and means the runner; a non-null one that is no longer alive is refused.
  if (owner != nullptr && !engine::Alive(owner)) {
    engine::Debug::LogWarning("A routine was not started: its owner " + owner->name + " no longer exists.");
    return {};
  }
  return engine::StartRoutine(std::move(routine), owner ? owner : &Instance());
}

void CoroutineRunner::StopRoutine(engine::RoutineHandle handle, engine::Behaviour* /*owner*/) {
  engine::StopRoutine(handle);
}

}  // namespace Core::Infrastructure
