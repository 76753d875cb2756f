/*
 * Moves a hand along a path built anew from the move points at each start. Show brings up the
 * content and then starts the loop; Hide stops the loop and then hides the content. StartHandLoop
 * stops the previous tween first, so at most one drives the hand, and a bad setup leaves the
 * content visible with a still hand.
 */
#include "screens/tutorial/input/UIJoystickMoveTutorial.h"

#include "platform/engine/Debug.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TransformTweens.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::TaskSystem {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* UIJoystickMoveTutorial::RectTransform() const { return engine::RectTransform::Of(transform()); }

void UIJoystickMoveTutorial::Show() {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
  StartHandLoop();
}

void UIJoystickMoveTutorial::StopHandLoop() {
  // An endless loop is finished at the end of its current pass, then killed.
  if (moveHandTween.IsActive()) {
    moveHandTween.CompletePass();
    moveHandTween.Kill();
  }
  moveHandTween = {};
}

void UIJoystickMoveTutorial::StartHandLoop() {
  StopHandLoop();
  engine::Transform* hand = tutorialHand.Get();
  if (hand == nullptr) return;
  std::vector<engine::Vector3> path;
  // Empty references are skipped, so the path may have fewer points than the list; only a path
  // with none at all is refused.
  for (const auto& point : movePoints)
    if (engine::Transform* p = point.Get()) path.push_back(p->position());
  if (path.empty()) {
    engine::Debug::LogError("Something wrong: UIJoystickMoveTutorial " + gameObject()->name + ": no move points are set.");
    return;
  }
  // Written as a negated comparison so that NaN is refused along with zero and negative speeds.
  if (!(moveSpeed > 0)) {
    engine::Debug::LogError("Something wrong: UIJoystickMoveTutorial " + gameObject()->name +
                            ": moveSpeed must be above 0; the hand stays still.");
    return;
  }
  // Being speed based, the tween takes moveSpeed as units per second and not as a duration: a path
  // 50 units long at speed 10 takes 5 seconds per pass.
  moveHandTween = tween::DOPath(hand, path, moveSpeed, tween::PathType::CatmullRom, 10)
                      .SetSpeedBased(true)
                      .SetEase(tween::Ease::Linear)
                      .SetUpdate(false)
                      .SetLoops(-1, loopType)
                      .SetTarget(this);
}

void UIJoystickMoveTutorial::Hide(std::function<void()> callback) {
  StopHandLoop();
  engine::CanvasGroup* c = content.Get();
  if (c == nullptr) {
    if (callback) callback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
}

// Killed without finishing the pass, since the hand needs no final position when the hint is going
// away.
void UIJoystickMoveTutorial::OnDestroy() { moveHandTween.Kill(); }

}  // namespace Core::TaskSystem
