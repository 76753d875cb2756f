#pragma once
// Plays a haptic tap when the button is pressed: a light or a medium one, or none (and none at
// all while vibration is switched off in the settings).
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"

namespace Helpers::UI {

class OnButtonClickHaptic : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Helpers.UI.OnButtonClickHaptic";

  enum class HapticType : int { None = 0, Light = 1, Medium = 2 };

  /// The button on the same object when not set.
  engine::Ref<engine::Button> button;
  HapticType hapticType = HapticType::Medium;

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("button", button);
    v("hapticType", hapticType);
  }

 private:
  void OnClick() const;

  engine::Subscription click;
};

}  // namespace Helpers::UI
