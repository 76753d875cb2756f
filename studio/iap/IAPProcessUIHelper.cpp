/*
 * Drives the purchase overlay with two separate tweens, one for the group's alpha and one for the
 * logo's spin. The static calls forward to the instance registered in Awake and do nothing when
 * there is none, so purchases also run without an overlay. Each show or hide kills the running
 * fade before it starts its own, so the latest call decides what is seen.
 */
#include "studio/iap/IAPProcessUIHelper.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenUi.h"

namespace Wexlor::Features::IAPs {

void IAPProcessUIHelper::Initialize() {
  engine::GameObject* original = engine::ContentLoader::LoadPrefab(TemplatePath);
  if (original == nullptr) {
    engine::Debug::LogError("IAPProcessUIHelper: no overlay template at " + std::string(TemplatePath) +
                            "; purchases run without an overlay.");
    return;
  }
  engine::GameObject* made = engine::Instantiate(original);
  engine::DontDestroyOnLoad(made);
}

void IAPProcessUIHelper::ShowProcess(const std::string& status) {
  if (IAPProcessUIHelper* i = Instance()) i->ShowProcessInternal(status);
}

void IAPProcessUIHelper::HideProcess(const std::string& status) {
  if (IAPProcessUIHelper* i = Instance()) i->HideProcessInternal(status);
}

void IAPProcessUIHelper::Awake() { instance = this; }

// The fade's completion captures this, and the spin loops without end, so neither tween may
// outlive the object.
void IAPProcessUIHelper::OnDestroy() {
  fadeTween.Kill();
  rotateTween.Kill();
}

bool IAPProcessUIHelper::IsShown() const { return content && content->activeSelf(); }

const std::string& IAPProcessUIHelper::Status() const {
  // Static, so that the returned reference stays valid when there is no text component.
  static const std::string none;
  return statusText ? statusText->text : none;
}

void IAPProcessUIHelper::ShowProcessInternal(const std::string& status) {
  if (content) content->SetActive(true);
  if (statusText) statusText->text = status;
  fadeTween.Kill();
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->alpha = 0;
    fadeTween = tween::DOFade(group, 1, fadeDuration).SetEase(fadeEase).SetUpdate(true);
  }
  // A repeated show would otherwise add a second endless spin to the first.
  rotateTween.Kill();
  if (engine::Image* image = logo.Get()) {
    rotateTween = tween::DOLocalRotate(image->transform(), {0, 0, 360}, rotateDuration, tween::RotateMode::LocalAxisAdd)
                      .SetRelative(true)
                      .SetEase(rotateEase)
                      .SetLoops(-1, tween::LoopType::Restart)
                      .SetUpdate(true);
  }
}

void IAPProcessUIHelper::HideProcessInternal(const std::string& status) {
  if (statusText) statusText->text = status;
  fadeTween.Kill();
  engine::CanvasGroup* group = canvasGroup.Get();
  // With no group there is nothing to fade, so the overlay closes at once, without the delay.
  if (group == nullptr) {
    rotateTween.Kill();
    if (content) content->SetActive(false);
    return;
  }
  // A hide during the fade-in jumps to full opacity, so the result can be read. With the default
  // times, content goes off after 1 + 0.5 = 1.5 s.
  group->alpha = 1;
  // The completion runs on this overlay only while it lives: the tween is killed with it.
  fadeTween = tween::DOFade(group, 0, fadeDuration)
                  .SetEase(fadeEase)
                  .SetDelay(fadeOutInitialDelay)
                  .SetUpdate(true)
                  .SetTarget(this)
                  .OnComplete([this] {
                    rotateTween.Kill();
                    if (content) content->SetActive(false);
                  });
}

}  // namespace Wexlor::Features::IAPs
