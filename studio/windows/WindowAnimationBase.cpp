/*
 * Plays the opening and closing of a window as tweens that run side by side. Show ends fades still
 * running on the two groups, then schedules one delayed call that starts the content fade and the
 * panel, header, bottom and item animations together; Hide starts its fades without a delay. In
 * both directions onComplete hangs on the content fade alone, not on the other animations. Fade
 * callbacks hold a Ref to their group and check it, because the group may be destroyed before they
 * run.
 */
#include "studio/windows/WindowAnimationBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenUi.h"

namespace Wexlor::HalvoraExternals {

using tween::Ease;

void WindowAnimationBase::Show(Action onStart, Action onComplete) {
  // A show while the last hide still fades ends that fade, so its end (which deactivates the
  // groups) cannot undo this show.
  if (content) tween::Kill(content.Get());
  if (background) tween::Kill(background.Get());
  if (onStart) onStart();
  // The target is this component: a window destroyed before the delay ends plays nothing.
  tween::DelayedCall(
      timing.showDelay,
      [this, onComplete = std::move(onComplete)] {
        ShowContent(onComplete);
        AnimatePanel();
        AnimateHeader();
        AnimateBottom();
        AnimateItems();
      },
      true)
      .SetTarget(this);
}

void WindowAnimationBase::ShowContent(Action onComplete) {
  if (engine::CanvasGroup* bg = background.Get()) {
    // The background catches the pointer as soon as its fade begins, while the content group does
    // so only once faded in.
    bg->blocksRaycasts = true;
    engine::Ref<engine::CanvasGroup> group(bg);
    tween::DOFade(bg, 1, 0.1f).SetUpdate(true).OnComplete([group] {
      if (group) group->interactable = true;
    });
  }
  engine::CanvasGroup* c = content.Get();
  if (c == nullptr) {
    // Without a content group there is no fade to wait for; the callback still has to run, or the
    // caller would wait for an end that never comes.
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<engine::CanvasGroup> group(c);
  tween::DOFade(c, 1, 0.1f).SetUpdate(true).OnComplete([group, onComplete = std::move(onComplete)] {
    if (group) {
      group->blocksRaycasts = true;
      group->interactable = true;
    }
    // Outside the group check, so the callback does not depend on the group still existing.
    if (onComplete) onComplete();
  });
}

void WindowAnimationBase::HideContent(Action onComplete) {
  // Copied to a local so that the fade callbacks need not capture this component, which may be
  // gone when they run.
  const bool deactivate = timing.deactivateOnHide;
  if (engine::CanvasGroup* bg = background.Get()) {
    // Interaction stops before the fade but raycasts only after it, so a fading window takes no
    // clicks yet still covers what lies behind.
    bg->interactable = false;
    engine::Ref<engine::CanvasGroup> group(bg);
    tween::DOFade(bg, 0, 0.1f).SetUpdate(true).OnComplete([group, deactivate] {
      if (!group) return;
      group->blocksRaycasts = false;
      if (deactivate) group->gameObject()->SetActive(false);
    });
  }
  engine::CanvasGroup* c = content.Get();
  if (c == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  c->interactable = false;
  engine::Ref<engine::CanvasGroup> group(c);
  tween::DOFade(c, 0, 0.1f).SetUpdate(true).OnComplete([group, deactivate, onComplete = std::move(onComplete)] {
    if (group) {
      group->blocksRaycasts = false;
      if (deactivate) group->gameObject()->SetActive(false);
    }
    if (onComplete) onComplete();
  });
}

void WindowAnimationBase::Hide(Action onStart, Action onComplete) {
  if (onStart) onStart();
  HideContent(std::move(onComplete));
  scaleTween.Kill();
}

void WindowAnimationBase::AnimatePanel() {
  engine::RectTransform* p = panel.Get();
  if (p == nullptr) return;
  p->localScale = engine::Vector3(1.1f, 1.1f, 1.1f);
  tween::DOScale(p, 1.0f, 0.3f).SetEase(Ease::OutBack).SetUpdate(true);
}

void WindowAnimationBase::SlideIn(engine::RectTransform* rect, float fromAbove) {
  if (rect == nullptr) return;
  const engine::Vector2 target(rect->localPosition.x, rect->localPosition.y);
  rect->SetAnchoredPosition(engine::Vector2(target.x, target.y + fromAbove));
  tween::DOAnchorPos(rect, target, 0.3f).SetEase(Ease::OutBack).SetUpdate(true);
}

void WindowAnimationBase::AnimateHeader() { SlideIn(header.Get(), 100); }

// The negative offset starts the rect 100 units below its target, so it slides up.
void WindowAnimationBase::AnimateBottom() { SlideIn(bottom.Get(), -100); }

void WindowAnimationBase::AnimateItems() {
  scaleTween.Kill();
  for (size_t i = 0; i < bodyItems.size(); ++i) {
    engine::Transform* item = bodyItems[i].Get();
    // An empty slot keeps its index, so its 0.05 s step stays as a gap between its neighbours.
    if (item == nullptr) continue;
    // Must be read before the scale is zeroed, since both steps of the pop are computed from it.
    const engine::Vector3 scale = item->localScale;
    item->localScale = engine::Vector3::zero;
    item->localRotation = engine::Quaternion::identity;
    tween::Sequence pop = tween::Sequence::Create();
    pop.Append(tween::DOScale(item, scale * 1.1f, 0.2f).SetEase(Ease::OutBack));
    pop.Append(tween::DOScale(item, scale, 0.1f).SetEase(Ease::OutBack));
    // Example: the item at index 3 starts after 0.15 s and ends at 0.45 s, so neighbouring pops
    // overlap.
    pop.SetDelay(static_cast<float>(i) * 0.05f).SetUpdate(true).SetTarget(item);
    scaleTween = pop;
  }
}

void WindowAnimationBase::AnimateRewardPanel(float from, float to, float duration) {
  engine::CanvasGroup* badge = rewardHolder.Get();
  if (badge == nullptr) return;
  // Alpha and height take the start value now, not when the tweens begin, so the badge does not
  // show its old state during the delay.
  badge->alpha = from;
  engine::Transform* t = badge->transform();
  t->localScale.y = from;
  const float delay = timing.rewardPanelDelay;
  // Both tweens share start and end values, duration, ease and delay, which keeps alpha and
  // vertical scale in step.
  tween::DOFade(badge, to, duration).SetEase(Ease::OutBack).SetDelay(delay).SetUpdate(true);
  tween::DOScaleY(t, to, duration).SetEase(Ease::OutBack).SetDelay(delay).SetUpdate(true);
}

}  // namespace Wexlor::HalvoraExternals
