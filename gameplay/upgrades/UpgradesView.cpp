/*
 * Turns taps on an upgrade card into events for its owner and switches the card's look when asked
 * to. The two paths are separate: a click handler raises an event but changes nothing on the card
 * itself, so the card looks selected only once something calls Select. The click subscriptions
 * last from OnEnable to OnDisable, while a disable leaves the scale tween alone; PlayScale and
 * OnDestroy are the places that kill it.
 */
#include "gameplay/upgrades/UpgradesView.h"

#include "core/ads/AdsProvider.h"
#include "core/ui/IWarningUIProvider.h"
#include "platform/haptics/Haptics.h"
#include "ui_anim/SimpleAnimationExtensions.h"

using Features::SimpleAnimation::SimpleAnimationExtensions;
using Infrastructure::Services::AdsProvider;

namespace {

// Empty references in the list are skipped, here and in the two helpers below.
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& o : objects)
    if (engine::GameObject* go = o.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(go);
}

void HideAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& o : objects)
    if (engine::GameObject* go = o.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(go);
}

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& o : objects)
    if (engine::GameObject* go = o.Get()) go->SetActive(active);
}

}  // namespace

void UpgradesView::OnEnable() {
  if (engine::Button* b = selectButton.Get()) clicks.Add(b->onClick.Subscribe([this] { OnSelectClicked(); }));
  if (engine::Button* b = extraSelectButton.Get()) clicks.Add(b->onClick.Subscribe([this] { OnExtraSelectClicked(); }));
}

void UpgradesView::Redraw(const std::string& upgradeId, const engine::Sprite& upgradeIcon, const std::string& info) {
  id = upgradeId;
  if (engine::Image* i = icon.Get()) i->sprite = upgradeIcon;
  if (engine::Text* t = infoText.Get()) t->text = info;
}

void UpgradesView::OnSelectClicked() {
  OnSelect(this);
  haptics::Haptics::MediumTap();
}

void UpgradesView::OnExtraSelectClicked() {
  haptics::Haptics::MediumTap();
  // The card may be gone when the ad ends (the screen hidden meanwhile): the reward then selects
  // nothing.
  engine::Ref<UpgradesView> alive(this);
  // The return value only says whether an ad was shown; the reward comes through the callback's
  // earned flag. An ad that was shown but not earned therefore raises neither the event nor the
  // toast.
  const bool shown = AdsProvider::TryShowRewarded(ExtraRewardedPlace, [alive](bool earned) {
    if (UpgradesView* view = alive.Get(); view != nullptr && earned) view->OnExtraSelect(view);
  });
  if (!shown) Core::UI::Providers::INoRvAvailableWarningUIProvider::Show();
}

void UpgradesView::Select() {
  ShowAll(enableOnSelect);
  HideAll(disableOnSelect);
  PlayScale(selectedScalePreset);
}

void UpgradesView::Unselect() {
  HideAll(enableOnSelect);
  ShowAll(disableOnSelect);
  PlayScale(defaultScalePreset);
}

void UpgradesView::Lock() {
  SetAll(enableOnLock, true);
  // The off list runs last, so an object found in both lists ends up inactive.
  SetAll(disableOnLock, false);
}

void UpgradesView::SetExtraOption(bool enabled) {
  engine::Button* extra = extraSelectButton.Get();
  if (enabled) {
    if (extra != nullptr) SimpleAnimationExtensions::SetActiveWithAnimation(extra->gameObject());
    if (engine::Button* select = selectButton.Get()) select->gameObject()->SetActive(false);
  } else if (extra != nullptr) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(extra->gameObject());
  }
}

void UpgradesView::PlayScale(Features::SimpleAnimation::ScalePreset& preset) {
  // Without this, a Select followed quickly by an Unselect would leave two tweens writing the
  // scale of the same transform.
  scaleTween.Kill();
  scaleTween = preset.CreateTween(transform(), {});
  // Cards scale in game time whatever the preset says.
  scaleTween.SetUpdate(false);
  scaleTween.Play();
}
