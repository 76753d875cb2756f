/*
 * Turns card and button events into static requests on UpgradesUIProvider, and changes the
 * selection only when an answer of Success comes back. Those answers fill selectedView and
 * selectedExtraView, which apply later reads to build the list of ids. Offers arrive through Show
 * or Refresh, and both end in Redraw, which pairs upgrades with cards by index. The screen does
 * not close itself: apply asks the provider to hide it.
 */
#include "gameplay/upgrades/UpgradesScreen.h"

#include "core/ads/AdsProvider.h"
#include "core/ui/IWarningUIProvider.h"
#include "gameplay/upgrades/UpgradesUIProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "ui_anim/SimpleAnimationExtensions.h"

using Features::SimpleAnimation::SimpleAnimationExtensions;
using Infrastructure::Services::AdsProvider;

namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& o : objects)
    if (engine::GameObject* go = o.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(go);
}

void HideAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& o : objects)
    if (engine::GameObject* go = o.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(go);
}

}  // namespace

engine::RectTransform* UpgradesScreen::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void UpgradesScreen::OnEnable() {
  for (const auto& v : views) {
    UpgradesView* view = v.Get();
    if (view == nullptr) continue;
    // Each subscription goes into listeners, which OnDisable resets, so enabling the screen again
    // does not double the handlers.
    listeners.Add(view->OnSelect.Subscribe([this](UpgradesView* selected) { OnViewSelected(selected); }));
    listeners.Add(view->OnExtraSelect.Subscribe([this](UpgradesView* selected) { OnViewExtraSelected(selected); }));
  }
  if (engine::Button* b = applyButton.Get()) listeners.Add(b->onClick.Subscribe([this] { OnApplyButtonClicked(); }));
  if (engine::Button* b = refreshButton.Get()) listeners.Add(b->onClick.Subscribe([this] { OnRefreshButtonClicked(); }));
}

void UpgradesScreen::Show(const std::vector<UpgradeData*>& upgrades) {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
  Redraw(upgrades);
}

void UpgradesScreen::Redraw(const std::vector<UpgradeData*>& upgrades) {
  for (size_t i = 0; i < views.size(); ++i) {
    UpgradesView* view = views[i].Get();
    if (view == nullptr) continue;
    // With three cards and two upgrades, i = 2 gives null and the third card goes off; a later
    // offer of three switches it on again.
    UpgradeData* upgrade = i < upgrades.size() ? upgrades[i] : nullptr;
    // A short offer leaves its last cards empty: they are switched off rather than shown blank.
    view->gameObject()->SetActive(upgrade != nullptr);
    if (upgrade != nullptr) view->Redraw(upgrade->id, upgrade->icon, upgrade->info);
  }
}

void UpgradesScreen::Refresh(const std::vector<UpgradeData*>& upgrades) {
  // The enable list runs before the disable list, so an object named in both gets the hide call
  // last.
  ShowAll(enableOnRefresh);
  HideAll(disableOnRefresh);
  for (const auto& v : views) {
    if (UpgradesView* view = v.Get()) {
      view->SetExtraOption(false);
      view->Unselect();
    }
  }
  Redraw(upgrades);
}

void UpgradesScreen::Hide(std::function<void()> callback) {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
}

void UpgradesScreen::OnViewSelected(UpgradesView* view) {
  // The answer may come after an interstitial: the screen and the card are checked again then.
  engine::Ref<UpgradesScreen> alive(this);
  engine::Ref<UpgradesView> card(view);
  UpgradesUIProvider::SelectUpgradeRequest([alive, card](UICallback result) {
    UpgradesScreen* self = alive.Get();
    UpgradesView* chosen = card.Get();
    if (self == nullptr || chosen == nullptr || result != UICallback::Success) return;
    ShowAll(self->enableOnSelect);
    HideAll(self->disableOnSelect);
    // Pressing the card that is already selected skips this, so only a different card is
    // unselected.
    if (UpgradesView* previous = self->selectedView.Get(); previous != nullptr && previous != chosen) previous->Unselect();
    self->selectedView = chosen;
    chosen->Select();
    chosen->SetExtraOption(false);
    // Runs over all cards on each selection, so moving from card A to card B gives A its extra
    // option back and takes B's away.
    for (const auto& v : self->views) {
      UpgradesView* other = v.Get();
      if (other != nullptr && other != chosen) other->SetExtraOption(true);
    }
  });
}

void UpgradesScreen::OnViewExtraSelected(UpgradesView* view) {
  engine::Ref<UpgradesScreen> alive(this);
  engine::Ref<UpgradesView> card(view);
  UpgradesUIProvider::SelectExtraUpgradeRequest([alive, card](UICallback result) {
    UpgradesScreen* self = alive.Get();
    UpgradesView* chosen = card.Get();
    if (self == nullptr || chosen == nullptr || result != UICallback::Success) return;
    if (UpgradesView* previous = self->selectedExtraView.Get(); previous != nullptr && previous != chosen) previous->Unselect();
    self->selectedExtraView = chosen;
    chosen->Select();
    chosen->SetExtraOption(false);
    for (const auto& v : self->views) {
      UpgradesView* other = v.Get();
      // Both selections are read when the answer runs. With cards A, B and C, A selected and B
      // just taken as the extra, only C is locked.
      if (other != nullptr && other != self->selectedView.Get() && other != chosen) other->Lock();
    }
    if (engine::Button* refresh = self->refreshButton.Get()) refresh->gameObject()->SetActive(false);
  });
}

void UpgradesScreen::OnApplyButtonClicked() {
  haptics::Haptics::MediumTap();
  UpgradesView* selected = selectedView.Get();
  // Tested before applied is set, so a press without a selection does not use up the one apply.
  if (selected == nullptr) {
    engine::Debug::LogWarning("UpgradesScreen: apply without a selected upgrade; nothing is applied.");
    return;
  }
  // One apply per screen: a second press during the interstitial or the hide would pick again.
  if (applied) return;
  applied = true;
  // The ids are copied at the press, main selection first: {"a"} alone, or {"a", "b"} with an
  // extra. A card redrawn during the interstitial no longer changes what is sent.
  std::vector<std::string> ids{selected->ID()};
  if (UpgradesView* extra = selectedExtraView.Get()) ids.push_back(extra->ID());
  // Captures the ids and not this, so it can run after the interstitial without touching the
  // screen.
  auto apply = [ids = std::move(ids)] {
    // The picks go out before the hide is asked for, while the screen still exists.
    UpgradesUIProvider::UpgradesSelectedRequest(ids);
    UpgradesUIProvider::HideUpgradesScreen();
  };
  if (AdsProvider::IsInterstitialAvailable(SelectedInterstitialPlace))
    AdsProvider::ShowInterstitial(SelectedInterstitialPlace, apply);
  else
    apply();
}

void UpgradesScreen::OnRefreshButtonClicked() {
  haptics::Haptics::MediumTap();
  // The lambda captures nothing: the request is a static event, so the reward can be passed on
  // even if this screen is gone. New cards appear only once RefreshUpgrades is called with an
  // offer.
  const bool shown = AdsProvider::TryShowRewarded(RerollRewardedPlace, [](bool earned) {
    if (earned) UpgradesUIProvider::RefreshUpgradesRequest();
  });
  if (!shown) Core::UI::Providers::INoRvAvailableWarningUIProvider::Show();
}
