#pragma once
// The engine's scroll view, which also reports a tap on it (a press and release without a drag)
// through OnTouch; dragging scrolls as usual and raises nothing.
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Helpers::UI {

class ImprovedScrollRect : public engine::ScrollRect, public engine::IPointerClickHandler {
 public:
  static constexpr std::string_view TypeName = "Helpers.UI.ImprovedScrollRect";

  ImprovedScrollRect() = default;

  engine::Event<> OnTouch;

  void OnPointerClick(engine::PointerEventData&) override { OnTouch(); }

  template <class V>
  void Fields(V& v) {
    engine::ScrollRect::Fields(v);
  }
};

}  // namespace Helpers::UI
