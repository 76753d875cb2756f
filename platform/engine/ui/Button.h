#pragma once
// A button: a click (from the pointer, or Press) raises onClick while the button is active,
// enabled and interactable.
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  static constexpr std::string_view TypeName = "Button";

  Event<> onClick;

  /// Clicks the button as the pointer would: nothing unless IsActive().
  void Press();
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
