#pragma once
// The joystick hint: a hand that moves along a path of points over the joystick area, for ever,
// until the hint is hidden. Show() shows the content with its animation and starts the hand: a
// smooth (Catmull-Rom) path through the points' world positions taken at that moment, at
// moveSpeed scene units per second of game time, looping with loopType. Hide(callback) stops the
// hand (finishing its pass), then hides the content; the callback runs at the end of the hide.
#include <functional>
#include <string_view>
#include <vector>

#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tween.h"

namespace Core::TaskSystem {

class UIJoystickMoveTutorial : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.UIJoystickMoveTutorial";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Transform> tutorialHand;
  std::vector<engine::Ref<engine::Transform>> movePoints;
  /// Scene units per second.
  float moveSpeed = 10;
  tween::LoopType loopType = tween::LoopType::Restart;

  void Show();
  void Hide(std::function<void()> callback);
  /// Stops the hand where it is (finishing its pass).
  void StopHandLoop();
  bool IsHandMoving() const { return moveHandTween.IsActive(); }

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  void SetConfig(const Core::UI::Foundation::UIConfig& value) { config = value; }

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("tutorialHand", tutorialHand);
    v("movePoints", movePoints);
    v("moveSpeed", moveSpeed);
    v("loopType", loopType);
    v("Config", config);
  }

 private:
  void StartHandLoop();

  tween::Tween moveHandTween;
  Core::UI::Foundation::UIConfig config;
};

}  // namespace Core::TaskSystem
