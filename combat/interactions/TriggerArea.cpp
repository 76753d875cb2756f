/*
 * Passes trigger callbacks on as events, asking the layer filter anew at each one, so changing the
 * filter during a contact can let its enter through but not its exit.
 */
#include "combat/interactions/TriggerArea.h"

#include "platform/engine/GameObject.h"

namespace Core::Characters::Interactions::Detectable {

void TriggerArea::Awake() {
  if (!trigger) trigger = GetComponent<engine::Collider>();
}

bool TriggerArea::IsIgnoredByLayerFilter(const engine::Collider& other) const {
  if (!useLayerFilter) return false;
  const engine::GameObject* object = other.gameObject();
  // A collider without an object is judged as layer 0.
  return ignoreLayer.Contains(object != nullptr ? object->layer : 0);
}

void TriggerArea::OnTriggerEnter(engine::Collider& other) {
  if (!IsIgnoredByLayerFilter(other)) OnEnter(other);
}

void TriggerArea::OnTriggerExit(engine::Collider& other) {
  if (!IsIgnoredByLayerFilter(other)) OnExit(other);
}

}  // namespace Core::Characters::Interactions::Detectable
