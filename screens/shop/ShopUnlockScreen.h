#pragma once
// The one-time pop-up that announces the shop (a tutorial task shows it): Show wires the close
// button and shows the content with its animation; Hide unwires it and hides the content, then
// calls back. The close button asks the shop provider to hide it and plays a medium haptic tap.
#include <functional>
#include <string_view>

#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Core::Shop {

class ShopUnlockScreen : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.Shop.ShopUnlockScreen";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> closeButton;
  Core::UI::Foundation::UIConfig config;

  void Show();
  void Hide(std::function<void()> callback);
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

}  // namespace Core::Shop
