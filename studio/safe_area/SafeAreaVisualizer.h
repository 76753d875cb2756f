#pragma once
// A view of the safe area for tools: every frame it refreshes the safe area, then anchors the top
// panel over the strip above it, the safe panel over it and the bottom panel over the strip
// below it (the banner's room included).
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"

namespace Wexlor::Helpers {

class SafeAreaVisualizer : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Helpers.SafeAreaVisualizer";

  engine::Ref<engine::RectTransform> safeAreaPanel;
  engine::Ref<engine::RectTransform> topPanel;
  engine::Ref<engine::RectTransform> bottomPanel;

  void Update() override { ApplySafeArea(); }
  void ApplySafeArea();

  template <class V>
  void Fields(V& v) {
    v("safeAreaPanel", safeAreaPanel);
    v("topPanel", topPanel);
    v("bottomPanel", bottomPanel);
  }
};

}  // namespace Wexlor::Helpers
