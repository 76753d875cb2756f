#pragma once
// The small bar that counts up a change of total power: Show(previous, current) shows the content
// with its animation and starts the counter; the added text counts from current - previous down
// to 0 while the total counts from previous up to current, over counterDuration seconds of game
// time, writing whole numbers; delayToHide seconds later the bar asks to be hidden. A new change
// while it shows completes the running counter and starts again from the new values.
#include <functional>
#include <string_view>

#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace Core::TotalPower {

class TotalPowerBar : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.TotalPower.TotalPowerBar";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Text> totalPowerText;
  engine::Ref<engine::Text> addedPowerText;
  float counterDuration = 1;
  float delayToHide = 0.5f;
  Core::UI::Foundation::UIConfig config;

  void Show(int previousPowerValue, int currentPowerValue, std::function<void()> callback = {});
  void Hide(std::function<void()> callback = {});
  void AnimateCounter(int previous, int current);
  void SetAddedPowerText(int value);
  void SetTotalPowerText(int value);

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  void OnDestroy() override { counter.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("totalPowerText", totalPowerText);
    v("addedPowerText", addedPowerText);
    v("counterDuration", counterDuration);
    v("delayToHide", delayToHide);
    v("config", config);
  }

 private:
  tween::Sequence counter;
};

}  // namespace Core::TotalPower
