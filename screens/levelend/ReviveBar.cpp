#include "screens/levelend/ReviveBar.h"

#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenUi.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::UI::Level {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void ReviveBar::Show(int duration) {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
  Activate(duration);
}

void ReviveBar::Hide() {
  Deactivate();
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c);
}

void ReviveBar::Activate(int duration) {
  Deactivate();
  isActive = true;
  // The fill starts before the countdown: a countdown of 0 seconds completes inside
  // StartRoutine, and its listener may hide the bar, which must then find the fill to kill.
  if (engine::Image* fill = fillBar.Get()) {
    fill->SetFillAmount(0);
    fillTween = tween::DOFillAmount(fill, 1.0f, static_cast<float>(duration > 0 ? duration : 0))
                    .SetEase(tween::Ease::Linear);
  }
  engine::RoutineHandle started = engine::StartRoutine(Countdown(duration), this);
  // A routine that already finished (duration <= 0, or the host disabled meanwhile) leaves no
  // handle to stop.
  if (isActive) timerRoutine = started;
}

void ReviveBar::Deactivate() {
  engine::StopRoutine(timerRoutine);
  timerRoutine = {};
  fillTween.Kill();
  isActive = false;
}

engine::Routine ReviveBar::Countdown(int duration) {
  for (int t = duration; t > 0; --t) {
    if (engine::Text* text = timerText.Get()) text->text = std::to_string(t);
    co_await engine::WaitForSecondsRealtime(1.0f);
  }
  // The handle is dropped before the event: a listener that hides the bar must not stop the
  // routine that is raising it.
  timerRoutine = {};
  isActive = false;
  OnTimerComplete(this);
}

}  // namespace Core::UI::Level
