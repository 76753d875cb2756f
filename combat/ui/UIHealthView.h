#pragma once
// One health label: its text (the value rounded up) and colour, a punch when it is redrawn with
// animation, and show and hide animations.
#include <functional>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/PunchPreset.h"

class UIHealthView : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UIHealthView";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Text> healthText;
  Features::SimpleAnimation::PunchPreset redrawAnimation;

  UIHealthView() = default;

  void Show(float value, engine::Color color, std::function<void()> callback = {});
  void Redraw(float value, bool withAnimation);
  void Hide(std::function<void()> callback);
  void OnDisable() override { shakeTween.Kill(true); }
  void OnDestroy() override { shakeTween.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("healthText", healthText);
    v("redrawAnimation", redrawAnimation);
  }

 private:
  tween::Tween shakeTween;
};
