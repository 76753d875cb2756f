#pragma once
// The settings button: a click opens the settings panel.
#include <string_view>

#include "core/ui/UIElements.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"

namespace Core::UI::Providers {

class SettingsOpenButton : public engine::Behaviour, public IUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Providers.SettingsOpenButton";

  /// The first button among its children when not set.
  engine::Ref<engine::Button> button;

  engine::RectTransform* RectTransform() const override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("button", button);
  }

 private:
  engine::Subscription click;
};

}  // namespace Core::UI::Providers
