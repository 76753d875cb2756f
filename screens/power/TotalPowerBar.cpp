/*
 * Plays a change of total power as two number tweens in one sequence, which ends by asking the
 * provider to hide the bar. Show starts the sequence next to the content's animation and Hide
 * kills it. The member counter holds the latest sequence, so each path that ends or replaces it
 * acts on the same one.
 */
#include "screens/power/TotalPowerBar.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "screens/power/TotalPowerUIProvider.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::TotalPower {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* TotalPowerBar::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void TotalPowerBar::SetAddedPowerText(int value) {
  if (engine::Text* t = addedPowerText.Get()) t->text = std::to_string(value);
}

void TotalPowerBar::SetTotalPowerText(int value) {
  if (engine::Text* t = totalPowerText.Get()) t->text = std::to_string(value);
}

void TotalPowerBar::Show(int previousPowerValue, int currentPowerValue, std::function<void()> callback) {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
  AnimateCounter(previousPowerValue, currentPowerValue);
}

void TotalPowerBar::Hide(std::function<void()> callback) {
  // Stops the count, and with it a pending HideBar request at the sequence's end.
  counter.Kill();
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
}

void TotalPowerBar::AnimateCounter(int previous, int current) {
  SetAddedPowerText(current - previous);
  SetTotalPowerText(previous);
  // The running counter ends first (its texts jump to their ends, its hide is not asked for).
  counter.Kill(false);
  // The tweens outlive this call, so their current values sit in shared ints owned by the getter
  // and setter lambdas. For 100 to 130, added starts at 30 and total at 100.
  auto added = std::make_shared<int>(current - previous);
  auto total = std::make_shared<int>(previous);
  tween::Sequence s = tween::Sequence::Create();
  s.Append(tween::To([added] { return *added; },
                     [this, added](int v) {
                       *added = v;
                       SetAddedPowerText(v);
                     },
                     0, counterDuration)
               .SetEase(tween::Ease::Linear));
  // Joined, so both texts move together: halfway from 100 to 130 they read about 15 and 115.
  s.Join(tween::To([total] { return *total; },
                   [this, total](int v) {
                     *total = v;
                     SetTotalPowerText(v);
                   },
                   current, counterDuration)
             .SetEase(tween::Ease::Linear));
  // Counted from the end of the tweens: with the default 1 and 0.5 seconds the hide is asked for
  // after 1.5 seconds.
  s.AppendInterval(delayToHide);
  s.AppendCallback([] { TotalPowerUIProvider::HideBar(); });
  s.SetTarget(this);
  counter = s;
}

}  // namespace Core::TotalPower
