/*
 * Slides a hand with one endless tween kept in moveHandTween. StopHandLoop ends it before each new
 * start and before the hide, so two tweens never pull at the same hand.
 */
#include "screens/tutorial/input/UIHorizontalMoveTutorial.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TransformTweens.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::TaskSystem {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* UIHorizontalMoveTutorial::RectTransform() const { return engine::RectTransform::Of(transform()); }

void UIHorizontalMoveTutorial::StopHandLoop() {
  if (moveHandTween.IsActive()) {
    moveHandTween.CompletePass();
    moveHandTween.Kill();
  }
  moveHandTween = {};
}

void UIHorizontalMoveTutorial::Show() {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
  StopHandLoop();
  engine::Transform* hand = tutorialHand.Get();
  if (hand == nullptr) return;
  engine::Vector3 p = hand->localPosition;
  // The tween starts from where the hand stands, so it is first put on the start x; y and z stay
  // as they are.
  p.x = minMaxHorizontalMove.x;
  hand->localPosition = p;
  // The -1 loops without end. With Yoyo and a moveTime of 1, going there and back takes 2 seconds.
  moveHandTween = tween::DOLocalMoveX(hand, minMaxHorizontalMove.y, moveTime)
                      .SetEase(moveCurve)
                      .SetUpdate(false)
                      .SetLoops(-1, loopType)
                      .SetTarget(this);
}

void UIHorizontalMoveTutorial::Hide(std::function<void()> callback) {
  StopHandLoop();
  engine::CanvasGroup* c = content.Get();
  // With nothing to animate the callback runs at once, so the caller is not left waiting.
  if (c == nullptr) {
    if (callback) callback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
}

void UIHorizontalMoveTutorial::OnDestroy() { moveHandTween.Kill(); }

}  // namespace Core::TaskSystem
