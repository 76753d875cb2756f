#pragma once
// The experience bar shown while a stage is played. Show starts it empty and shows its content;
// Redraw animates the fill to a value (0..1) over fillDuration seconds of game time with the
// fillCurve ease, killing a running fill first (whose callback then never runs) and calling back
// when the new fill completes; Hide hides the content and calls back.
#include <functional>
#include <string_view>

#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"

class UpgradesProgressBar : public engine::Behaviour, public Core::UI::Providers::IUIElement {
 public:
  static constexpr std::string_view TypeName = "UpgradesProgressBar";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Image> fillBar;
  /// Seconds of game time of one fill animation.
  float fillDuration = 0.3f;
  tween::Ease fillCurve = tween::Ease::OutQuad;

  void Show();
  void Redraw(float normalizedValue, std::function<void()> callback);
  void Hide(std::function<void()> callback);
  /// Sets the fill at once, killing a running fill (its callback does not run).
  void SetFillImmediately(float normalizedValue);
  /// The fill shown now (0 without a fill image).
  float FillAmount() const;

  engine::RectTransform* RectTransform() const override;
  void OnDestroy() override { fillTween.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("fillBar", fillBar);
    v("fillDuration", fillDuration);
    v("fillCurve", fillCurve);
  }

 private:
  tween::Tweener<float> fillTween;
};
