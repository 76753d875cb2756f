#pragma once
// The confirmation before an item is recycled: the item's card and what it gives back (nothing).
// Apply raises ItemRecycleRequest (when it has listeners), then closes the item panel and this
// panel, then a medium haptic tap; close closes only this panel, then the tap.
#include <functional>
#include <string>
#include <string_view>

#include "core/ui/UIElements.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "meta/inventory/ui/InventoryRecycleResourcesLayout.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryItemRecyclePanel : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryItemRecyclePanel";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Transform> itemViewParent;
  engine::Ref<engine::Button> applyButton;
  engine::Ref<engine::Button> closeButton;
  InventoryItemView* itemViewPrefab = nullptr;
  engine::Ref<::InventoryRecycleResourcesLayout> resourcesLayout;
  Core::UI::Foundation::UIConfig config;

  const std::string& UniqueID() const { return uniqueID; }

  void Show(const std::string& id);
  void Hide(std::function<void()> callback);
  void Redraw(const std::string& id);

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("itemViewParent", itemViewParent);
    v("applyButton", applyButton);
    v("closeButton", closeButton);
    v("itemViewPrefab", itemViewPrefab);
    v("resourcesLayout", resourcesLayout);
    v("config", config);
  }

 private:
  std::string uniqueID{};
  engine::SubscriptionSet subs{};
};

}  // namespace Core::InventorySystem::Inventory::UI
