#pragma once
// Sizes a layout group uses for this element when it controls its children's sizes. A value
// below 0 is unset. ignoreLayout takes the element out of its parent's layout.
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

class LayoutElement : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "LayoutElement";

  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("ignoreLayout", ignoreLayout);
    v("minWidth", minWidth);
    v("minHeight", minHeight);
    v("preferredWidth", preferredWidth);
    v("preferredHeight", preferredHeight);
    v("flexibleWidth", flexibleWidth);
    v("flexibleHeight", flexibleHeight);
  }
};

}  // namespace engine
