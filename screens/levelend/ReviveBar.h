#pragma once
// The revive countdown of the level-end screen after a loss: a text counting whole seconds down
// and a fill that grows from 0 to 1.
//
// Show(duration): shows the content, then Activate(duration). The text shows duration,
// duration - 1, ... 1, one second of real time each (the time scale does not slow it), and
// OnTimerComplete(this) is raised after `duration` real seconds; a duration of 0 or less raises
// it at once, inside Show. The fill counts game time (a linear tween over `duration` seconds).
// Deactivate() stops the countdown and the fill without raising the event; it runs in Hide, on
// disable and after a revive. IsActive() is true while the countdown runs.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace Core::UI::Level {

class ReviveBar : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Level.ReviveBar";

  engine::Event<ReviveBar*> OnTimerComplete;

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Image> fillBar;

  bool IsActive() const { return isActive; }

  /// `duration` in whole seconds of real time.
  void Show(int duration);
  void Hide();
  void Activate(int duration);
  void Deactivate();

  void OnDisable() override { Deactivate(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("timerText", timerText);
    v("fillBar", fillBar);
  }

 private:
  engine::Routine Countdown(int duration);

  tween::Tweener<float> fillTween;
  engine::RoutineHandle timerRoutine;
  bool isActive = false;
};

}  // namespace Core::UI::Level
