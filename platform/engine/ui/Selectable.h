#pragma once
// Base of the UI controls (buttons, toggles, sliders): an interactable switch that canvas groups
// above can override.
#include "platform/engine/Component.h"

namespace engine {

class RectTransform;

class Selectable : public Behaviour {
 public:
  bool interactable = true;

  /// Its own switch, and no enabled canvas group on it or above it is non-interactable.
  bool IsInteractable() const;
  /// Active, enabled and interactable: the control reacts to input.
  bool IsActive() const { return isActiveAndEnabled() && IsInteractable(); }
  RectTransform* rectTransform() const;

  template <class V>
  void Fields(V& v) {
    v("interactable", interactable);
  }
};

}  // namespace engine
