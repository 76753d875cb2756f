#pragma once
// A timed offer's pop-up: holds the store offer block that sells the pack (the grant service
// grants it). Show and Hide play the content's animation, the callback at the end. While enabled
// the close button and any completed purchase close it (OffersUIProvider::HideOffer).
#include <functional>
#include <string_view>

#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Core::Offers {

class OfferScreen : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.Offers.OfferScreen";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> closeButton;
  Core::UI::Foundation::UIConfig config;

  void Show(std::function<void()> callback = {});
  void Hide(std::function<void()> callback = {});

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  void OnEnable() override;
  void OnDisable() override { listeners.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("closeButton", closeButton);
    v("config", config);
  }

 private:
  engine::SubscriptionSet listeners;
};

}  // namespace Core::Offers
