#pragma once
// Put on a UI root: when created it takes the safe area's anchors (SafeArea::AnchorMin and
// AnchorMax), once; later changes of the safe area are not followed.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"

namespace Wexlor::Helpers {

class SafeAreaLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Helpers.SafeAreaLayout";

  SafeAreaLayout() = default;

  void Awake() override;
  void ApplySafeArea();

  template <class V>
  void Fields(V&) {}

 private:
  engine::Ref<engine::RectTransform> safeContent;
};

}  // namespace Wexlor::Helpers
