/*
 * Resolves the per-frame owners, then hands awake and start on to the initialization queue; the
 * engine callbacks are thin gates over the same two manual steps. The update list is filled before
 * the queue runs, and ManualStart relies on the queue reference found during awake.
 */
#include "core/boot/SceneEntryPoint.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

using Core::Infrastructure::IManualUpdateOwner;

void SceneEntryPoint::ManualAwake() {
  for (size_t i = 0; i < manualUpdateOwnersEditor.size(); ++i) {
    engine::GameObject* object = manualUpdateOwnersEditor[i].Get();
    IManualUpdateOwner* owner = object ? Core::Infrastructure::FirstOwnerOn<IManualUpdateOwner>(*object) : nullptr;
    if (owner == nullptr) {
      engine::Debug::LogError(fmt::format("Scene entry point {}: manual update entry {} {}; skipped.",
                                          gameObject()->Path(), i,
                                          object ? "carries no owner component" : "is missing"));
      continue;
    }
    manualUpdateOwners.push_back({engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(owner)), owner});
  }
  // A queue set in the fields wins; a looked-up one is stored because ManualStart needs it too.
  if (!initializationQueue) initializationQueue = GetComponent<Core::Infrastructure::InitializationQueue>();
  if (!initializationQueue) {
    engine::Debug::LogError(fmt::format("Scene entry point {} has no initialization queue.", gameObject()->Path()));
    return;
  }
  initializationQueue->ManualAwake();
}

void SceneEntryPoint::ManualStart() {
  if (initializationQueue) initializationQueue->ManualStart();
}

void SceneEntryPoint::Awake() {
  if (!manualInvoke) ManualAwake();
}

void SceneEntryPoint::Start() {
  if (!manualInvoke) ManualStart();
}

void SceneEntryPoint::Update() {
  if (manualInvoke) return;
  for (size_t i = 0; i < manualUpdateOwners.size(); ++i) {
    // Tested each frame, so an owner destroyed during play is skipped while its entry stays
    // listed.
    if (manualUpdateOwners[i].object) manualUpdateOwners[i].owner->ManualUpdate();
  }
}
