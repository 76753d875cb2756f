#pragma once
// The pop-up that announces the talents (shown by the tutorial through the main menu): Show wires
// the close button and shows the content with its animation; Hide unwires it and hides the
// content with its animation, then calls back. The close button asks the menu to hide the pop-up
// and plays a medium haptic tap.
#include <functional>
#include <string_view>

#include "core/ui/ITalentsUnlockScreen.h"
#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Core::MainMenu::Talents {

class TalentsUnlockScreen : public engine::Behaviour, public Core::MainMenu::ITalentsUnlockScreen {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.Talents.TalentsUnlockScreen";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> closeButton;
  Core::UI::Foundation::UIConfig config;

  void Show() override;
  void Hide(std::function<void()> callback) override;
  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  void OnDestroy() override { close.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("closeButton", closeButton);
    v("config", config);
  }

 private:
  engine::Subscription close;
};

}  // namespace Core::MainMenu::Talents
