#pragma once
// Sizes its own rectangle to the minimum or preferred size of the layout on the same object (a
// layout group's computed size, or a LayoutElement's values), per axis.
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "ContentSizeFitter";

  enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis);

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("horizontalFit", horizontalFit);
    v("verticalFit", verticalFit);
  }
};

}  // namespace engine
