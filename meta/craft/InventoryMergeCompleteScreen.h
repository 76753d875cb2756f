#pragma once
// The pop-up that shows one merged item (opened by auto merge, one per merge). Show plays the
// content's show and builds the item's inventory card with the new mark off; the close button
// asks the provider to hide this pop-up, then plays a medium haptic tap.
#include <functional>
#include <string>
#include <string_view>

#include "core/ui/UIElements.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

class InventoryMergeCompleteScreen : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "InventoryMergeCompleteScreen";
  using InventoryItemView = Core::InventorySystem::Inventory::UI::InventoryItemView;

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Transform> itemViewParent;
  engine::Ref<engine::Button> closeButton;
  InventoryItemView* itemViewPrefab = nullptr;
  Core::UI::Foundation::UIConfig config;

  const std::string& UniqueID() const { return uniqueID; }

  void Show(const std::string& id);
  void Redraw(const std::string& id);
  void Hide(std::function<void()> callback);

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("itemViewParent", itemViewParent);
    v("closeButton", closeButton);
    v("itemViewPrefab", itemViewPrefab);
    v("config", config);
  }

 private:
  std::string uniqueID{};
  engine::Subscription click{};
};
