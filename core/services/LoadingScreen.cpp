/*
 * Covers the screen during a load by driving one canvas group and one fill image, with a single
 * tween handle for the fade. Show and Hide both kill that fade first, so an old one cannot dim a
 * screen that was just shown again. Without a canvas group Hide skips the fade but still raises
 * OnComplete, at once.
 */
#include "core/services/LoadingScreen.h"

#include "core/extensions/NumberExtensions.h"

namespace Core::Infrastructure {

void LoadingScreen::Show() {
  fade.Kill();
  SetProgressBarValue(0);
  EnableCanvasGroup();
}

void LoadingScreen::UpdateProgress(float loadProgress) { SetProgressBarValue(loadProgress); }

void LoadingScreen::Hide() {
  fade.Kill();
  if (!content) {
    DisableCanvasGroup();
    return;
  }
  // Only alpha is animated, so input stays blocked until DisableCanvasGroup runs at the end: with
  // the default fadeTime, 0.5 s of delay + 0.5 s of fade = 1 s.
  fade = tween::To([this] { return content ? content->alpha : 0.0f; },
                   [this](float alpha) {
                     if (content) content->alpha = alpha;
                   },
                   0.0f, fadeTime)
             .SetDelay(hideDelay)
             .SetUpdate(true)
             .SetTarget(this)
             .OnComplete([this] { DisableCanvasGroup(); });
}

void LoadingScreen::ResetProgressBar() { SetProgressBarValue(0); }

void LoadingScreen::SetProgressBarValue(float value) {
  // A half-finished load fills 0.15 + 0.5 * 0.85 = 0.575 of the bar.
  if (progressBar) progressBar->SetFillAmount(Extensions::Remap(value, 0, 1, 0.15f, 1));
}

void LoadingScreen::EnableCanvasGroup() {
  if (!content) return;
  content->alpha = 1;
  content->blocksRaycasts = true;
  content->interactable = true;
}

void LoadingScreen::DisableCanvasGroup() {
  if (content) {
    content->alpha = 0;
    content->blocksRaycasts = false;
    content->interactable = false;
  }
  OnComplete();
}

}  // namespace Core::Infrastructure
