/*
 * Runs the promotion window in answer to events from the manager. Showing fills the texts, waits,
 * freezes the game and starts the animation, whose callbacks reveal the content and then start the
 * close button's countdown. Hiding releases the freeze and clears the video texture. Waits use
 * real time, so they go on while the game is held still.
 */
#include "studio/crosspromo/HalvoraCrossPromoUI.h"

#include "platform/engine/video/GL.h"
#include "studio/crosspromo/HalvoraCrossPromoEvents.h"
#include "studio/crosspromo/HalvoraCrossPromoManager.h"
#include "studio/windows/WindowTexts.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

using Events = HalvoraCrossPromoEvents;

namespace {

void SetActive(engine::Component* c, bool active) {
  if (c != nullptr) c->gameObject()->SetActive(active);
}

// Null until the manager has read the remote record; callers then fall back to a delay of zero.
const CrossPromo::CrossPromoData* Record() {
  return HalvoraCrossPromoManager::CrossPromoData ? &*HalvoraCrossPromoManager::CrossPromoData : nullptr;
}

}  // namespace

void HalvoraCrossPromoUI::Awake() {
  if (content) content->alpha = 0;
  if (background) background->alpha = 0;
  ClearRenderTexture();
}

void HalvoraCrossPromoUI::Start() {
  SetActive(content.Get(), false);
  SetActive(background.Get(), false);
  subscriptions += Events::OnShowCrossPromoWindowWithDelay.Subscribe([this] {
    const CrossPromo::CrossPromoData* record = Record();
    Show(record ? record->delayBeforeShow : 0.0f);
  });
  subscriptions += Events::OnShowCrossPromoWindowImmediately.Subscribe([this] { Show(0); });
  subscriptions += Events::OnHideCrossPromoWindow.Subscribe([this] { engine::StartRoutine(HideNextFrame(), this); });
  subscriptions += Events::OnReceiveReward.Subscribe([this](int) { engine::StartRoutine(RewardRoutine(), this); });
  if (playNowButton) subscriptions += playNowButton->onClick.Subscribe([this] { OnPlayNowClicked(); });
  if (closeButton) subscriptions += closeButton->onClick.Subscribe([this] { Hide(); });
}

void HalvoraCrossPromoUI::OnDestroy() {
  subscriptions.Reset();
  ClearRenderTexture();
  // Without this, destroying an open window would leave its freeze in place.
  freeze.Release();
}

void HalvoraCrossPromoUI::ClearRenderTexture() {
  engine::VideoPlayer* player = videoPlayer.Get();
  if (player == nullptr || player->targetTexture == nullptr) return;
  // The active render texture is global state, so the previous one is put back after the clear.
  // Clearing to white keeps an old video frame from showing when the window next opens.
  engine::RenderTexture* previous = engine::RenderTexture::active();
  engine::RenderTexture::SetActive(player->targetTexture);
  engine::GL::Clear(true, true, engine::Color::white);
  engine::RenderTexture::SetActive(previous);
}

void HalvoraCrossPromoUI::Show(float delay) { engine::StartRoutine(ShowRoutine(delay), this); }

engine::Routine HalvoraCrossPromoUI::ShowRoutine(float delay) {
  if (!HalvoraCrossPromoManager::CurrentCrossPromoItem) co_return;
  {
    // The reference is confined to this block because the current item may be replaced or reset
    // during the wait that follows.
    const CrossPromoItem& item = *HalvoraCrossPromoManager::CurrentCrossPromoItem;
    if (rewardText) rewardText->text = FillFormat(rewardTextFormat, std::to_string(item.reward));
    if (titleText) titleText->text = item.title;
    if (descriptionText) descriptionText->text = item.description;
  }
  co_await engine::WaitForSecondsRealtime(delay);
  // Taken after the delay, so the game keeps running until the window is about to appear.
  freeze.Freeze();
  SetActive(closeButton.Get(), true);
  SetActive(playNowButton.Get(), true);
  if (getRewardEffect) getRewardEffect->SetActive(false);
  SetActive(rewardIconHolder.Get(), true);
  HalvoraCrossPromoWindowAnimation* animation = windowAnimation.Get();
  if (animation == nullptr) co_return;
  animation->AnimateRewardPanel(0, 1, 0.5f);
  // The animation may call back after this window is destroyed; the reference then reads null and
  // the callbacks do nothing.
  engine::Ref<HalvoraCrossPromoUI> self(this);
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

void HalvoraCrossPromoUI::ShowCloseButton() {
  // An earlier countdown left running would bring the button back too soon for this show.
  engine::StopRoutine(showCloseButtonRoutine);
  const CrossPromo::CrossPromoData* record = Record();
  showCloseButtonRoutine = engine::StartRoutine(CloseButtonRoutine(record ? record->showCloseButtonAfterTime : 0.0f), this);
}

engine::Routine HalvoraCrossPromoUI::CloseButtonRoutine(float seconds) {
  SetActive(closeButton.Get(), false);
  co_await engine::WaitForSecondsRealtime(seconds);
  SetActive(closeButton.Get(), true);
}

void HalvoraCrossPromoUI::OnPlayNowClicked() {
  // Both buttons go before the event is raised, so a second tap cannot repeat the click while the
  // store opens.
  SetActive(closeButton.Get(), false);
  SetActive(playNowButton.Get(), false);
  Events::DownloadButtonClicked();
}

engine::Routine HalvoraCrossPromoUI::HideNextFrame() {
  co_await engine::WaitForSecondsRealtime(0);
  Hide();
}

void HalvoraCrossPromoUI::Hide() {
  freeze.Release();
  ClearRenderTexture();
  HalvoraCrossPromoWindowAnimation* animation = windowAnimation.Get();
  engine::Ref<HalvoraCrossPromoUI> self(this);
  // Shared by both paths: the animation runs it when given it as a callback, and without an
  // animation it runs at once.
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

// Plays out over about two seconds: one before the effect appears, then one while the reward panel
// animates from 1 to 0, after which the window hides itself.
engine::Routine HalvoraCrossPromoUI::RewardRoutine() {
  co_await engine::WaitForSecondsRealtime(1);
  if (getRewardEffect) getRewardEffect->SetActive(true);
  if (HalvoraCrossPromoWindowAnimation* animation = windowAnimation.Get()) animation->AnimateRewardPanel(1, 0, 1);
  SetActive(rewardIconHolder.Get(), false);
  co_await engine::WaitForSecondsRealtime(1);
  Hide();
}

}  // namespace Wexlor::HalvoraExternals::CrossPromo
