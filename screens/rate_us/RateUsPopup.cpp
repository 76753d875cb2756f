/*
 * Runs the star dialog: a tap redraws the whole row and stores the rating, and Apply reads that
 * rating later. Show uses the same path as a tap to set the opening state. Each lit star owns an
 * endless shine tween, targeted at its Shine so that it can be killed when the star goes out or
 * the dialog is destroyed.
 */
#include "screens/rate_us/RateUsPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Tween.h"
#include "screens/rate_us/RateUsUIProvider.h"
#include "studio/rate_popup/AndroidRatePopupProvider.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Wexlor::Features::RatePopup {

using ::Features::SimpleAnimation::SimpleAnimationExtensions;

namespace {
void StartShine(ui_effects::Shine* shine) {
  // A star that stays lit is started again on each tap; without this kill two tweens would drive
  // one effectFactor.
  tween::Kill(shine);
  shine->SetEnabled(true);
  shine->effectFactor = 0;
  tween::To([shine] { return shine->effectFactor; }, [shine](float v) { shine->effectFactor = v; }, 1.0f,
            RateUsPopup::ShineSweepTime)
      .SetLoops(-1, tween::LoopType::Restart)
      .SetEase(tween::Ease::Linear)
      .SetTarget(shine);
}

void StopShine(ui_effects::Shine* shine) {
  // Killed before the factor is cleared, or the running tween would write over the 0.
  tween::Kill(shine);
  shine->effectFactor = 0;
  shine->SetEnabled(false);
}
}  // namespace

engine::RectTransform* RateUsPopup::RectTransform() const { return engine::RectTransform::Of(transform()); }

void RateUsPopup::Awake() {
  engine::SubscriptionSet& subs = clicks;
  if (engine::Button* b = applyButton.Get()) subs += b->onClick.Subscribe([this] { OnApplyButtonClicked(); });
  if (engine::Button* b = closeButton.Get()) subs += b->onClick.Subscribe([this] { OnCloseButtonClicked(); });
  // The index is captured by value, so each button keeps its own zero-based id.
  for (size_t i = 0; i < stars.size(); ++i)
    if (engine::Button* b = stars[i].button.Get())
      subs += b->onClick.Subscribe([this, i] { OnStarButtonClicked(static_cast<int>(i)); });
}

void RateUsPopup::OnDestroy() {
  clicks.Reset();
  // The shine loops never end by themselves and hold raw Shine pointers, so they must stop with
  // the dialog.
  for (const Star& star : stars)
    if (ui_effects::Shine* shine = star.shiny.Get()) tween::Kill(shine);
}

void RateUsPopup::Show() {
  // With five stars this passes id 4 and gives rating 5. Going through the tap handler also plays
  // its haptic.
  OnStarButtonClicked(static_cast<int>(stars.size()) - 1);
  SimpleAnimationExtensions::SetActiveWithAnimation(content.Get());
}

void RateUsPopup::Hide(std::function<void()> callback) {
  if (!content) {
    if (callback) callback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(content.Get(), std::move(callback));
}

void RateUsPopup::OnStarButtonClicked(int id) {
  // Ids start at 0 and ratings at 1: id 2 gives rating 3 and lights indexes 0, 1 and 2.
  rating = id + 1;
  for (size_t j = 0; j < stars.size(); ++j) {
    const bool lit = static_cast<int>(j) <= id;
    if (engine::Image* image = stars[j].image.Get()) image->sprite = lit ? activeStar : inactiveStar;
    if (ui_effects::Shine* shine = stars[j].shiny.Get()) lit ? StartShine(shine) : StopShine(shine);
  }
  haptics::Haptics::MediumTap();
}

void RateUsPopup::OnApplyButtonClicked() {
  // Ratings of 3 or less skip the store request; the dialog closes either way.
  if (rating > 3) AndroidRatePopupProvider::ShowRatePopupStatic();
  haptics::Haptics::MediumTap();
  Core::RateUsUIProvider::HidePopup();
}

void RateUsPopup::OnCloseButtonClicked() {
  haptics::Haptics::MediumTap();
  Core::RateUsUIProvider::HidePopup();
}

}  // namespace Wexlor::Features::RatePopup
