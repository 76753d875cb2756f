/*
 * Runs the end of a stage as a small state machine built from boolean flags. Show stores the
 * outcome and opens the revive step or the rewards step; presses, the countdown's end and ad
 * results may then come in different orders, so the handlers test the flags before they act.
 * rewardsShown and revived exclude each other: whichever is set first blocks the other path.
 * ShowRewards is the one way into the rewards step, and OnCloseClick leaves it by crediting the
 * reward and handing control to the level flow.
 */
#include "screens/levelend/LevelCompleteScreen.h"

#include "core/ads/AdsProvider.h"
#include "core/audio/AudioService.h"
#include "core/ui/ILevelCompleteUIProvider.h"
#include "core/ui/IWarningUIProvider.h"
#include "meta/rewards/AllLevelsRewardsData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::UI::Level {

using Core::UI::Providers::INoRvAvailableWarningUIProvider;
using Features::SimpleAnimation::SimpleAnimationExtensions;
using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::Services::AudioService;

// The cast gives null when the screen's transform is not a RectTransform, so callers must allow
// for null.
engine::RectTransform* LevelCompleteScreen::RectTransform() const {
  return dynamic_cast<engine::RectTransform*>(transform());
}

// The subscriptions are held in listeners, which OnDisable empties, so switching the object off
// and on leaves one handler per event, not two. They must exist before the revive bar is shown, or
// a countdown that ends at once would go unheard.
void LevelCompleteScreen::OnEnable() {
  if (engine::Button* b = reviveButton.Get()) {
    // Enabling the object again during the rewards step must not make revive available again.
    b->interactable = !rewardsShown;
    listeners.Add(b->onClick.Subscribe([this] { OnReviveClick(); }));
  }
  if (engine::Button* b = declineButton.Get()) listeners.Add(b->onClick.Subscribe([this] { OnDeclineClick(); }));
  if (engine::Button* b = tapTimeButton.Get()) listeners.Add(b->onClick.Subscribe([this] { OnTapTimeClick(); }));
  if (engine::Button* b = closeButton.Get()) listeners.Add(b->onClick.Subscribe([this] { OnCloseClick(); }));
  if (ReviveBar* bar = reviveBar.Get()) listeners.Add(bar->OnTimerComplete.Subscribe([this](ReviveBar*) { OnTimerComplete(); }));
}

void LevelCompleteScreen::Show(float levelRewardMultiplier, bool isLevelFailed) {
  const AllLevelsRewardsData::RemoteData& remote = AllLevelsRewardsData::Remote();
  // A win ignores the argument and uses 1. After a loss with a passed share of 0.45, the result is
  // 0.45 if calculatedRewardMultiplier is set, otherwise failRewardMultiplier. The share is stored
  // unclamped; RewardsBar applies the limits.
  this->levelRewardMultiplier =
      !isLevelFailed ? 1.0f : (remote.calculatedRewardMultiplier ? levelRewardMultiplier : remote.failRewardMultiplier);
  this->isLevelFailed = isLevelFailed;
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
  // The outcome fields must be set before this point, because ShowRewards reads them and may run
  // before ShowRevive returns.
  if (isLevelFailed) ShowRevive();
  else ShowRewards();
}

void LevelCompleteScreen::Hide(const std::function<void()>& callback) {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c);
  if (TapTimeBar* bar = tapTimeBar.Get()) bar->Stop();
  // Calling an empty std::function throws, hence the test.
  if (callback) callback();
}

void LevelCompleteScreen::ShowRevive() {
  // The bar is shown last among the bars: a countdown of 0 seconds opens the rewards step inside
  // its Show, and that step must find the other bars already hidden.
  if (TapTimeBar* bar = tapTimeBar.Get()) bar->Hide();
  if (RewardsBar* bar = rewardsBar.Get()) bar->Hide();
  if (engine::Button* b = closeButton.Get()) b->gameObject()->SetActive(false);
  AudioService::Play(showFailSfx, nullptr);
  // Without a revive bar no countdown could ever end this step, so the rewards open immediately.
  if (ReviveBar* bar = reviveBar.Get()) bar->Show(AdsProvider::Remote().reviveDuration);
  else ShowRewards();
}

void LevelCompleteScreen::ShowRewards() {
  // The countdown's end and a decline can both lead here; the first call opens the step and later
  // ones do nothing.
  if (rewardsShown || revived) return;
  rewardsShown = true;
  rewardsWaitForReviveAd = false;
  SwitchOffReviveButton(true);
  // Hiding the bar stops its countdown without raising the event, so a decline with 4 seconds left
  // is not followed by a timer call.
  if (ReviveBar* bar = reviveBar.Get()) bar->Hide();
  if (TapTimeBar* bar = tapTimeBar.Get()) bar->Show();
  if (RewardsBar* bar = rewardsBar.Get()) bar->Show(levelRewardMultiplier, isLevelFailed);
  if (engine::Button* b = declineButton.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(b);
  if (engine::Button* b = closeButton.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(b);
  AudioService::Play(showSuccessSfx, nullptr);
}

void LevelCompleteScreen::SwitchOffReviveButton(bool animated) {
  engine::Button* b = reviveButton.Get();
  if (b == nullptr) return;
  // Set separately from the animation, so presses stop counting while the button is still
  // disappearing.
  b->interactable = false;
  if (animated) SimpleAnimationExtensions::SetInactiveWithAnimation(b);
}

void LevelCompleteScreen::OnTimerComplete() {
  if (reviveAdOpen) {
    rewardsWaitForReviveAd = true;
    return;
  }
  ShowRewards();
}

void LevelCompleteScreen::OnDeclineClick() {
  if (reviveAdOpen) rewardsWaitForReviveAd = true;
  else ShowRewards();
  haptics::Haptics::MediumTap();
}

void LevelCompleteScreen::OnReviveClick() {
  if (rewardsShown || revived || reviveAdOpen || closed) return;
  haptics::Haptics::MediumTap();
  // Set before the request because the callback may run inside it and clear the flag; setting it
  // afterwards would leave the screen waiting for an ad that has already ended.
  reviveAdOpen = true;
  // The callback holds a Ref, not `this`, because the screen can be destroyed while the ad is
  // open.
  engine::Ref<LevelCompleteScreen> self(this);
  // With the auto-reward flag the callback runs inside TryShowRewarded.
  const bool shown = AdsProvider::TryShowRewarded(RevivePlace, [self](bool earned) {
    if (LevelCompleteScreen* screen = self.Get()) screen->OnReviveAdEnded(earned);
  });
  if (!shown) {
    reviveAdOpen = false;
    INoRvAvailableWarningUIProvider::Show();
  }
}

// Suppose the countdown ran out during the ad: an earned result revives and the waiting flag no
// longer matters, while an unearned one opens the rewards. If 3 seconds were still left, an
// unearned result changes nothing else and revive can be pressed again.
void LevelCompleteScreen::OnReviveAdEnded(bool earned) {
  reviveAdOpen = false;
  if (earned && !rewardsShown && !closed) {
    revived = true;
    // The request first: the level flow pushes the chains back and resumes play; then the
    // screen goes (destroyed at the end of the frame, so the calls below still find it).
    ILevelCompleteUIProvider::LevelReviveRequest();
    ILevelCompleteUIProvider::HideLevelFailedScreen();
    SwitchOffReviveButton(false);
    if (ReviveBar* bar = reviveBar.Get()) bar->Deactivate();
    if (engine::Button* b = reviveButton.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(b);
    return;
  }
  if (earned && rewardsShown)
    engine::Debug::LogWarning("LevelCompleteScreen: the revive ad ended after the rewards were shown; no revive is given.");
  // The countdown ended, or the player declined, while the ad was open.
  if (rewardsWaitForReviveAd) ShowRewards();
}

void LevelCompleteScreen::OnTapTimeClick() {
  if (!rewardsShown || tapTimeUsed || tapTimeAdOpen || closed) return;
  TapTimeBar* bar = tapTimeBar.Get();
  // Read at the moment of the press and kept in a field, so the amount paid does not depend on
  // where the arrow is when the ad ends.
  adsMultiplier = bar != nullptr ? bar->GetMultiplier() : 1.0f;
  tapTimeAdOpen = true;
  engine::Ref<LevelCompleteScreen> self(this);
  const bool shown = AdsProvider::TryShowRewarded(TapTimePlace, [self](bool earned) {
    if (LevelCompleteScreen* screen = self.Get()) screen->OnTapTimeAdEnded(earned);
  });
  if (shown) {
    // Skipped when the result came inside the call (the auto-reward flag): the arrow is then
    // frozen on the chosen segment already, or sweeping anew.
    if (tapTimeAdOpen) {
      if (TapTimeBar* b = tapTimeBar.Get()) b->Stop();
    }
  } else {
    // The arrow was not stopped on this path, so it keeps sweeping and the player can press again.
    tapTimeAdOpen = false;
    INoRvAvailableWarningUIProvider::Show();
  }
  haptics::Haptics::MediumTap();
}

void LevelCompleteScreen::OnTapTimeAdEnded(bool earned) {
  tapTimeAdOpen = false;
  // Closing has already credited the amounts, so a later result must not rebuild them.
  if (closed) return;
  TapTimeBar* bar = tapTimeBar.Get();
  if (!earned) {
    // An unearned ad does not use up the offer: the arrow starts its sweep again and the next
    // press reads a new multiplier.
    if (bar != nullptr) bar->Move();
    return;
  }
  tapTimeUsed = true;
  if (bar != nullptr) {
    // The arrow stops before the text is highlighted; otherwise its next update could move on to
    // another segment and pulse that text.
    bar->Stop();
    bar->SelectMultiplier();
  }
  if (engine::Button* b = tapTimeButton.Get()) {
    b->interactable = false;
    SimpleAnimationExtensions::SetInactiveWithAnimation(b);
  }
  if (RewardsBar* rewards = rewardsBar.Get()) rewards->AddAdsMultiplier(adsMultiplier);
}

void LevelCompleteScreen::OnCloseClick() {
  if (closed || !rewardsShown) return;
  closed = true;
  // Credited before the request, while the bar still holds the amounts it displayed and before the
  // level flow takes over.
  if (RewardsBar* bar = rewardsBar.Get()) bar->AddReward();
  if (isLevelFailed) ILevelCompleteUIProvider::LevelFailRequest();
  else ILevelCompleteUIProvider::LevelCompleteRequest();
  ILevelCompleteUIProvider::HideLevelCompleteScreen();
  haptics::Haptics::MediumTap();
}

}  // namespace Core::UI::Level
