#pragma once
// Relays the trigger contacts of its object's trigger collider as plain events: OnEnter when a
// collider starts to overlap it, OnExit when it stops (as the physics step reports them; a
// collider that leaves the simulation, for instance by going back to the pool, ends its contact
// without an exit). With the layer filter on, colliders on the layers of `ignoreLayer` are
// ignored (the bit of the other object's layer taken modulo 32).
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Event.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Object.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/ITriggerEnterHandler.h"
#include "platform/engine/physics/ITriggerExitHandler.h"

namespace Core::Characters::Interactions::Detectable {

class TriggerArea : public engine::Behaviour, public engine::ITriggerEnterHandler, public engine::ITriggerExitHandler {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Interactions.Detectable.TriggerArea";

  /// (the other collider).
  engine::Event<engine::Collider&> OnEnter;
  engine::Event<engine::Collider&> OnExit;

  /// The collider it watches; the collider on the same object when content leaves it unset.
  engine::Ref<engine::Collider> trigger;
  bool useLayerFilter = false;
  /// Layers to ignore while the filter is on.
  engine::LayerMask ignoreLayer;

  engine::Collider* Trigger() const { return trigger.Get(); }
  /// False while the filter is off; otherwise whether the other object's layer is in the mask.
  bool IsIgnoredByLayerFilter(const engine::Collider& other) const;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  template <class V>
  void Fields(V& v) {
    v("trigger", trigger);
    v("useLayerFilter", useLayerFilter);
    v("ignoreLayer", ignoreLayer);
  }
};

}  // namespace Core::Characters::Interactions::Detectable
