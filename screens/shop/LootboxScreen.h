#pragma once
// The screen that shows what a lootbox gave: one reward card per item under `layout`. Show shows
// the content with its animation (the callback at its end) and builds the cards afresh; Hide
// raises OnHide at once and hides the content with its animation (the callback at its end).
// While enabled its close button asks the shop to hide it.
#include <functional>
#include <string_view>
#include <vector>

#include "core/ui/UIElements.h"
#include "meta/inventory/InventoryItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "screens/shop/LootboxItemCard.h"

namespace Core::Shop {

class LootboxScreen : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.Shop.LootboxScreen";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::LayoutGroup> layout;
  LootboxItemCard* itemViewPrefab = nullptr;
  Core::UI::Foundation::UIConfig config;

  static inline engine::Event<> OnHide;

  void Show(const std::vector<Core::InventorySystem::Inventory::InventoryItem>& items, std::function<void()> callback = {});
  void Hide(std::function<void()> callback = {});
  std::vector<LootboxItemCard*> Cards() const;

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  void OnEnable() override;
  void OnDisable() override { close.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("closeButton", closeButton);
    v("layout", layout);
    v("itemViewPrefab", itemViewPrefab);
    v("config", config);
  }

 private:
  engine::Subscription close;
};

}  // namespace Core::Shop
