#pragma once
// Base of everything drawn on a canvas: a colour, and whether the element catches pointer hits
// (raycastTarget). Drawing is headless: what is drawn is the hierarchy order on each canvas,
// later siblings over earlier ones, canvases by sort order.
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::white;
  bool raycastTarget = true;

  /// This object's rect transform (nullptr when it has a plain transform).
  RectTransform* rectTransform() const;
  /// The nearest enabled canvas on this object or above it.
  Canvas* canvas() const;

  /// True when `screenPoint` lies on this element: inside its rectangle, and accepted by every
  /// enabled raycast filter on its object and above.
  virtual bool Raycast(Vector2 screenPoint) const;

  /// Short state for UI dumps, e.g. `color=(1,1,1,0.5)`.
  virtual void Describe(std::string& out) const;

  void Awake() override;
  void OnEnable() override;

  template <class V>
  void Fields(V& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
  }
};

}  // namespace engine
