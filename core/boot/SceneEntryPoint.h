#pragma once
// The entry point of a scene: runs the scene's initialization queue when the scene is created
// (manual awake) and in its first frame (manual start), unless `manualInvoke` is set, in which
// case the boot sequence drives it step by step.
#include <vector>

#include "core/boot/InitializationQueue.h"
#include "core/boot/ManualOwners.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"

class SceneEntryPoint : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "SceneEntryPoint";

  /// The queue on the same object (taken from the object when not set).
  engine::Ref<Core::Infrastructure::InitializationQueue> initializationQueue;
  /// Scene objects whose IManualUpdateOwner component is ticked every frame.
  std::vector<engine::Ref<engine::GameObject>> manualUpdateOwnersEditor;
  /// Set on the boot scene's entry point: the engine's callbacks then do nothing.
  bool manualInvoke = false;
  /// Built by ManualAwake.
  std::vector<Core::Infrastructure::ManualOwner<Core::Infrastructure::IManualUpdateOwner>> manualUpdateOwners;

  Core::Infrastructure::InitializationQueue* InitializationQueue() const { return initializationQueue.Get(); }

  /// Builds the manual update list, then the queue's manual awake.
  void ManualAwake();
  /// The queue's manual start.
  void ManualStart();

  void Awake() override;
  void Start() override;
  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("initializationQueue", initializationQueue);
    v("manualUpdateOwnersEditor", manualUpdateOwnersEditor);
    v("manualInvoke", manualInvoke);
  }
};
