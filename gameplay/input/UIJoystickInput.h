#pragma once
// The on-screen joystick as a UI element: its visuals' canvas group is shown and hidden with their
// animations.
#include <functional>
#include <string_view>

#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/CanvasGroup.h"

class UIJoystickInput : public engine::Behaviour, public Core::UI::Providers::IUIElement {
 public:
  static constexpr std::string_view TypeName = "UIJoystickInput";
  engine::Ref<engine::CanvasGroup> content;

  UIJoystickInput() = default;

  engine::RectTransform* RectTransform() const override;
  void Awake() override;
  void Show();
  void Hide(std::function<void()> callback);

  template <class V>
  void Fields(V& v) {
    v("content", content);
  }
};
