/*
 * Turns the package's signals into the window's states. Start hides the window and subscribes; a
 * show runs ShowRoutine, whose animation callbacks activate the content and background and later
 * call ShowCloseButton. The window closes through Hide, either directly or at the end of
 * RewardRoutine. The freeze taken in ShowRoutine is given back in Hide, or in OnDestroy if the
 * window is destroyed while open.
 */
#include "studio/discord/HalvoraDiscordUI.h"

#include "studio/discord/HalvoraDiscordEvents.h"
#include "studio/discord/HalvoraDiscordManager.h"
#include "studio/windows/WindowTexts.h"

namespace Wexlor::HalvoraExternals::Discord {

using Events = HalvoraDiscordEvents;

namespace {

void SetActive(engine::Component* c, bool active) {
  if (c != nullptr) c->gameObject()->SetActive(active);
}

// Null while the manager has no record stored; the callers then use 0 for the show delay, the
// reward and the close button's wait.
const Discord::DiscordData* Record() {
  return HalvoraDiscordManager::DiscordData ? &*HalvoraDiscordManager::DiscordData : nullptr;
}

}  // namespace

void HalvoraDiscordUI::Awake() {
  if (content) content->alpha = 0;
  if (getRewardEffect) getRewardEffect->SetActive(false);
}

void HalvoraDiscordUI::Start() {
  SetActive(content.Get(), false);
  SetActive(background.Get(), false);
  subscriptions += Events::OnShowCrossPromoWindowWithDelay.Subscribe([this] {
    const Discord::DiscordData* record = Record();
    Show(record ? record->delayBeforeShow : 0.0f);
  });
  subscriptions += Events::OnShowCrossPromoWindowImmediately.Subscribe([this] { Show(0); });
  subscriptions += Events::OnHideDiscordWindow.Subscribe([this] { engine::StartRoutine(RewardRoutine(), this); });
  subscriptions += Events::OnCloseDiscordWindow.Subscribe([this] { Hide(); });
  if (discordButton) subscriptions += discordButton->onClick.Subscribe([this] { OnJoinClicked(); });
  if (closeButton) subscriptions += closeButton->onClick.Subscribe([this] { Hide(); });
}

void HalvoraDiscordUI::OnDestroy() {
  subscriptions.Reset();
  freeze.Release();
}

void HalvoraDiscordUI::SetRewardAmountText() {
  const Discord::DiscordData* record = Record();
  if (rewardText) rewardText->text = FillFormat(rewardTextFormat, std::to_string(record ? record->reward : 0));
}

void HalvoraDiscordUI::Show(float delay) { engine::StartRoutine(ShowRoutine(delay), this); }

engine::Routine HalvoraDiscordUI::ShowRoutine(float delay) {
  SetRewardAmountText();
  co_await engine::WaitForSecondsRealtime(delay);
  freeze.Freeze();
  SetActive(closeButton.Get(), false);
  SetActive(discordButton.Get(), true);
  if (getRewardEffect) getRewardEffect->SetActive(false);
  SetActive(rewardIconHolder.Get(), true);
  HalvoraDiscordWindowAnimation* animation = windowAnimation.Get();
  if (animation == nullptr) co_return;
  animation->AnimateRewardPanel(0, 1, 0.5f);
  // The callbacks capture a reference rather than the bare pointer: it reads null once the window
  // is destroyed, so a late callback does nothing.
  engine::Ref<HalvoraDiscordUI> self(this);
  animation->Show(
      [self] {
        if (!self) return;
        SetActive(self->content.Get(), true);
        SetActive(self->background.Get(), true);
      },
      [self] {
        if (self) self->ShowCloseButton();
      });
}

void HalvoraDiscordUI::ShowCloseButton() {
  // Without the stop, an earlier wait would reveal the button too soon: with a wait of 5 s and
  // calls at 0 s and 3 s, it would appear at 5 s instead of 8 s.
  engine::StopRoutine(showCloseButtonRoutine);
  const Discord::DiscordData* record = Record();
  showCloseButtonRoutine = engine::StartRoutine(CloseButtonRoutine(record ? record->showCloseButtonAfterTime : 0.0f), this);
}

engine::Routine HalvoraDiscordUI::CloseButtonRoutine(float seconds) {
  SetActive(closeButton.Get(), false);
  co_await engine::WaitForSecondsRealtime(seconds);
  SetActive(closeButton.Get(), true);
}

void HalvoraDiscordUI::OnJoinClicked() {
  SetActive(closeButton.Get(), false);
  SetActive(discordButton.Get(), false);
  Events::JoinButtonClicked();
}

// The freeze is released before the animation starts, so the game already runs while the window is
// hiding. The objects are deactivated in the animation's callback, or at once when there is no
// animation.
void HalvoraDiscordUI::Hide() {
  freeze.Release();
  HalvoraDiscordWindowAnimation* animation = windowAnimation.Get();
  engine::Ref<HalvoraDiscordUI> self(this);
  auto hidden = [self] {
    if (!self) return;
    SetActive(self->content.Get(), false);
    SetActive(self->background.Get(), false);
  };
  if (animation != nullptr) {
    animation->Hide(nullptr, hidden);
  } else {
    hidden();
  }
}

// Both waits use real time because the game stays frozen until Hide at the end; a wait in game
// time would not finish while the time scale is held at a stop.
engine::Routine HalvoraDiscordUI::RewardRoutine() {
  co_await engine::WaitForSecondsRealtime(1);
  if (getRewardEffect) getRewardEffect->SetActive(true);
  if (HalvoraDiscordWindowAnimation* animation = windowAnimation.Get()) animation->AnimateRewardPanel(1, 0, 1);
  SetActive(rewardIconHolder.Get(), false);
  co_await engine::WaitForSecondsRealtime(1);
  Hide();
}

}  // namespace Wexlor::HalvoraExternals::Discord
