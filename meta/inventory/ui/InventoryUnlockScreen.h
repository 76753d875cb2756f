#pragma once
// The pop-up that announces the inventory once it opens. Its close button asks the provider to
// hide it (InventoryUIProvider::HideInventoryUnlock), then plays a medium haptic tap.
#include <functional>
#include <string_view>

#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryUnlockScreen : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryUnlockScreen";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> closeButton;
  Core::UI::Foundation::UIConfig config;

  /// Listens to the close button, shows the content with animation.
  void Show();
  /// Stops listening, hides the content with animation, `callback` at its end.
  void Hide(std::function<void()> callback);

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("closeButton", closeButton);
    v("config", config);
  }

 private:
  engine::Subscription click{};
};

}  // namespace Core::InventorySystem::Inventory::UI
