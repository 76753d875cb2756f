/*
 * Connects a timer's events to a text component: each start or update event passes its time
 * through the formatter into the text. The formatter exists only after Init, and it holds copies
 * of the layout settings, so a change of layout builds a new one.
 */
#include "core/helpers/TimerView.h"

#include "core/extensions/ObjectExtensions.h"

namespace Core::Helpers {

void TimerView::Init(Timer* timer) {
  timerFormater = std::make_unique<Core::TimerFormater>(timerFormat, timerTextFormat, secondsTextCode,
                                                        minutesTextCode, hoursTextCode, daysTextCode);
  // The old subscriptions go first, so the previous timer can no longer write into this text. With
  // a null timer the view then stays detached and keeps its last text.
  listeners.Reset();
  timerAlive.Reset();
  currentTimer = timer;
  if (timer == nullptr) return;
  SetTimeText(timer->RemainTime());
  listeners += timer->OnStart.Subscribe([this](Timer& t, engine::TimeSpan time) { Timer_OnUpdate(t, time); });
  listeners += timer->OnUpdate.Subscribe([this](Timer& t, engine::TimeSpan time) { Timer_OnUpdate(t, time); });
  listeners += timer->OnComplete.Subscribe([this](Timer& t, engine::TimeSpan time) { Timer_OnComplete(t, time); });
  // An empty handler whose subscription serves only as a sign of life for LiveTimer.
  timerAlive = timer->OnComplete.Subscribe([](Timer&, engine::TimeSpan) {});
}

void TimerView::Timer_OnUpdate(Timer& /*timer*/, engine::TimeSpan time) { SetTimeText(time); }

void TimerView::Timer_OnComplete(Timer& /*timer*/, engine::TimeSpan /*time*/) {}

void TimerView::Show() { Extensions::SetActive(content.Get()); }

void TimerView::Hide() { Extensions::SetInactive(content.Get()); }

void TimerView::SetTimeText(engine::TimeSpan time) {
  if (timerText && timerFormater) timerText->text = timerFormater->GetFormatedTimerText(time);
}

void TimerView::SetFormat(TimerFormat format) {
  timerFormat = format;
  RebuildTextFormat();
  // Before Init only the settings are stored; Init builds the formatter from them.
  if (!timerFormater) return;
  timerFormater = std::make_unique<Core::TimerFormater>(timerFormat, timerTextFormat, secondsTextCode,
                                                        minutesTextCode, hoursTextCode, daysTextCode);
  if (Timer* timer = LiveTimer()) SetTimeText(timer->RemainTime());
}

// Prefix and suffix become part of the format text, so placeholders or doubled braces in them are
// interpreted as well.
void TimerView::RebuildTextFormat() {
  timerTextFormat = timerTextPrefix + Core::TimerFormater::ValidateTimerFormat(timerFormat) + timerTextSufix;
}

// `currentTimer` is a plain pointer that does not notice the timer's end, so the subscription is
// asked first.
Timer* TimerView::LiveTimer() const { return timerAlive.Active() ? currentTimer : nullptr; }

}  // namespace Core::Helpers
