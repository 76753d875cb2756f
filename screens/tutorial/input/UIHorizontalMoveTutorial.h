#pragma once
// A swipe hint: a hand that slides between two local x positions, for ever, until hidden. The
// game has no caller for it; it is kept for templates that want it.
#include <functional>
#include <string_view>

#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Core::TaskSystem {

class UIHorizontalMoveTutorial : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.UIHorizontalMoveTutorial";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Transform> tutorialHand;
  /// Start and end local x of the hand.
  engine::Vector2 minMaxHorizontalMove;
  /// Seconds of game time per pass.
  float moveTime = 1;
  tween::LoopType loopType = tween::LoopType::Yoyo;
  tween::Ease moveCurve = tween::Ease::InOutSine;

  void Show();
  void Hide(std::function<void()> callback);
  void StopHandLoop();

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  void SetConfig(const Core::UI::Foundation::UIConfig& value) { config = value; }

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("tutorialHand", tutorialHand);
    v("minMaxHorizontalMove", minMaxHorizontalMove);
    v("moveTime", moveTime);
    v("loopType", loopType);
    v("moveCurve", moveCurve);
    v("Config", config);
  }

 private:
  tween::Tween moveHandTween;
  Core::UI::Foundation::UIConfig config;
};

}  // namespace Core::TaskSystem
