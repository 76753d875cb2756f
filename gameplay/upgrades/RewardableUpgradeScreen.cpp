/*
 * Shows a single upgrade and turns either of its two buttons into one grant. Show stores the
 * upgrade's id, the close click and an earned ad reward both lead to Grant, and Grant sends the id
 * list before it raises OnHideRequest. Hiding is left to whoever handles that event.
 */
#include "gameplay/upgrades/RewardableUpgradeScreen.h"

#include <vector>

#include "core/ads/AdsProvider.h"
#include "core/ui/IWarningUIProvider.h"
#include "gameplay/upgrades/UpgradesUIProvider.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "ui_anim/SimpleAnimationExtensions.h"

using Features::SimpleAnimation::SimpleAnimationExtensions;
using Infrastructure::Services::AdsProvider;

engine::RectTransform* RewardableUpgradeScreen::RectTransform() const {
  return dynamic_cast<engine::RectTransform*>(transform());
}

void RewardableUpgradeScreen::OnEnable() {
  if (engine::Button* b = closeButton.Get()) listeners.Add(b->onClick.Subscribe([this] { OnCloseClicked(); }));
  if (engine::Button* b = adsButton.Get()) listeners.Add(b->onClick.Subscribe([this] { OnAdsClicked(); }));
}

void RewardableUpgradeScreen::Show(const UpgradeData* upgradeData) {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
  if (upgradeData == nullptr) return;
  // Kept because Grant runs later, from a click or an ad answer, when only the id is at hand.
  upgradeId = upgradeData->id;
  if (UpgradesView* view = upgradeView.Get()) view->Redraw(upgradeData->id, upgradeData->icon, upgradeData->info);
}

void RewardableUpgradeScreen::Hide(std::function<void()> callback) {
  // Without content there is no animation to wait for, so the callback runs at once.
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
}

void RewardableUpgradeScreen::OnCloseClicked() {
  Grant(1);
  haptics::Haptics::MediumTap();
}

void RewardableUpgradeScreen::OnAdsClicked() {
  haptics::Haptics::MediumTap();
  if (granted) return;
  // The ad's answer can come after this screen is gone, so the lambda holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<RewardableUpgradeScreen> alive(this);
  const bool shown = AdsProvider::TryShowRewarded(RewardedPlace, [alive](bool earned) {
    if (RewardableUpgradeScreen* self = alive.Get(); self != nullptr && earned) self->Grant(2);
  });
  if (!shown) Core::UI::Providers::INoRvAvailableWarningUIProvider::Show();
}

void RewardableUpgradeScreen::Grant(int times) {
  // A screen grants once: a close pressed while the ad runs, or a late reward after the close,
  // must not apply the upgrade again.
  if (granted) return;
  // Set before the events go out, so a handler that leads back here cannot grant again.
  granted = true;
  UpgradesUIProvider::UpgradesSelectedRequest(std::vector<std::string>(static_cast<size_t>(times), upgradeId));
  OnHideRequest(*this);
}
