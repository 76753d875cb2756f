#pragma once
// Shows a timer's remaining time as text, following the timer's events.
#include <memory>
#include <string>

#include "core/helpers/Timer.h"
#include "core/helpers/TimerFormater.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/TimeSpan.h"
#include "platform/engine/ui/Text.h"

namespace Core::Helpers {

class TimerView : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Helpers.TimerView";
  using TimerFormat = Core::TimerFormater::TimerFormat;

  /// The group shown and hidden by Show and Hide.
  engine::Ref<engine::GameObject> content;
  /// The text written.
  engine::Ref<engine::Text> timerText;
  TimerFormat timerFormat = TimerFormat::Format_00_11_22;
  std::string timerTextPrefix;
  std::string timerTextSufix;
  /// Prefix + the layout text of timerFormat + suffix.
  std::string timerTextFormat = Core::TimerFormater::ValidateTimerFormat(TimerFormat::Format_00_11_22);
  std::string secondsTextCode = "s";
  std::string minutesTextCode = "m";
  std::string hoursTextCode = "h";
  std::string daysTextCode = "d";

  std::unique_ptr<Core::TimerFormater> timerFormater;
  Timer* currentTimer = nullptr;

  /// Follows `timer` (and no longer the previous one) and shows its remaining time at once.
  void Init(Timer* timer);

  virtual void Timer_OnUpdate(Timer& timer, engine::TimeSpan time);
  virtual void Timer_OnComplete(Timer& timer, engine::TimeSpan time);
  virtual void Show();
  virtual void Hide();
  virtual void SetTimeText(engine::TimeSpan time);
  /// Takes a new layout and redraws the current timer's remaining time.
  virtual void SetFormat(TimerFormat format);

  void Awake() override { RebuildTextFormat(); }
  void OnDestroy() override { listeners.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("timerText", timerText);
    v("timerFormat", timerFormat);
    v("timerTextPrefix", timerTextPrefix);
    v("timerTextSufix", timerTextSufix);
    v("secondsTextCode", secondsTextCode);
    v("minutesTextCode", minutesTextCode);
    v("hoursTextCode", hoursTextCode);
    v("daysTextCode", daysTextCode);
  }

 private:
  void RebuildTextFormat();
  /// The current timer, while it still exists.
  Timer* LiveTimer() const;

  engine::SubscriptionSet listeners;
  engine::Subscription timerAlive;  // reads inactive once the timer is gone
};

}  // namespace Core::Helpers
