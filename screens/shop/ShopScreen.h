#pragma once
// The shop tab: a scroll view of offer blocks (the ad lootbox and the store offers). It exists
// only while the tab is shown (ShopUIProvider makes it and destroys it at the end of its hide).
// Show makes it the menu's current tab and shows the content with its animation; leaving the tab
// hides the shop.
#include <functional>
#include <string_view>

#include "core/ui/MenuTab.h"
#include "core/ui/UIElements.h"
#include "core/ui/widgets/ImprovedScrollRect.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "screens/shop/ShopLootboxAdsOffer.h"

namespace Core::Shop {

class ShopScreen : public Core::MainMenu::MenuTab, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.Shop.ShopScreen";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<::Helpers::UI::ImprovedScrollRect> scrollRect;
  engine::Ref<ShopLootboxAdsOffer> lootboxAdsOffer;
  Core::UI::Foundation::UIConfig config;

  ShopLootboxAdsOffer* LootboxAdsOffer() const { return lootboxAdsOffer.Get(); }

  void Show(std::function<void()> callback);
  void Hide(std::function<void()> callback);
  void ShowTab() override {}
  void HideTab() override;
  void EnableScroll(bool isEnabled);
  /// Tweens the vertical normalised position to `normalizedPosition` over `duration` seconds,
  /// then sets it exactly and calls back.
  void ScrollToNormalizedPosition(float normalizedPosition, float duration, std::function<void()> callback = {});

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  void OnDestroy() override { scroll.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("scrollRect", scrollRect);
    v("lootboxAdsOffer", lootboxAdsOffer);
    v("config", config);
  }

 private:
  tween::Tween scroll;
};

}  // namespace Core::Shop
