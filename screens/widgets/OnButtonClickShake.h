#pragma once
// Punches its own object when the button is pressed. A press while the punch runs completes it
// first (the button is back at rest) and punches again; disabling completes a running punch.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/PunchPreset.h"

namespace Helpers::UI {

class OnButtonClickShake : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Helpers.UI.OnButtonClickShake";

  /// The button on the same object when not set.
  engine::Ref<engine::Button> button;
  Features::SimpleAnimation::PunchPreset shakePreset;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("button", button);
    v("shakePreset", shakePreset);
  }

 private:
  void OnClick();

  tween::Tween shakeTween;
  engine::Subscription click;
};

}  // namespace Helpers::UI
