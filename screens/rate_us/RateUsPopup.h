#pragma once
// The five-star rating dialog. It opens with every star lit (the rating at its maximum); tapping
// star i lights stars 1 to i (their shine sweeps), turns the others off and sets the rating to i,
// with a medium haptic tap. Apply with four or five stars asks for the store's in-app review;
// apply and close both play a medium tap and close the dialog through the rate-us provider.
#include <functional>
#include <string_view>
#include <vector>

#include "core/ui/UIElements.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/ui_effects/Shine.h"

namespace Wexlor::Features::RatePopup {

class RateUsPopup : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Features.RatePopup.RateUsPopup";

  struct Star {
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::Ref<ui_effects::Shine> shiny;

    template <class V>
    void Fields(V& v) {
      v("image", image);
      v("button", button);
      v("shiny", shiny);
    }
  };

  /// Seconds of one sweep of a lit star's shine.
  static constexpr float ShineSweepTime = 1.0f;

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> applyButton;
  engine::Ref<engine::Button> closeButton;
  engine::Sprite activeStar;
  engine::Sprite inactiveStar;
  /// In display order: the first star is one star.
  std::vector<Star> stars;
  Core::UI::Foundation::UIConfig config;

  /// The number of stars lit (1 to the number of stars).
  int Rating() const { return rating; }

  void Show();
  void Hide(std::function<void()> callback);
  /// Hide without a callback.
  void Interrupted() { Hide({}); }

  void OnStarButtonClicked(int id);
  void OnApplyButtonClicked();
  void OnCloseButtonClicked();

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("applyButton", applyButton);
    v("closeButton", closeButton);
    v("activeStar", activeStar);
    v("inactiveStar", inactiveStar);
    v("stars", stars);
    v("config", config);
  }

 private:
  int rating{};
  engine::SubscriptionSet clicks;
};

}  // namespace Wexlor::Features::RatePopup
