#pragma once
// Tween-driven helpers of the game's toolbox: integer counters, slider values, canvas-group fades
// and sequence callbacks. Each returns the tween or sequence it creates so callers can chain,
// join or kill it. The counters, slider values and fades run on the game's scaled time.
#include <functional>

#include "platform/tween/Tween.h"

namespace engine {
class CanvasGroup;
}
namespace ui_effects {
class Shine;
class Transition;
}  // namespace ui_effects

namespace Extensions {

/// Tweens an integer from startValue to endValue over `duration` with a linear ease, calling
/// onUpdate with the current integer after every update (the last call carries endValue).
tween::Tween DoValue(int startValue, int endValue, float duration, std::function<void(int)> onUpdate);

/// Tweens a slider's Value (anything with `float Value() const` and `void SetValue(float)`, such
/// as the custom slider) from its current value to endValue with `curve`. The slider is the
/// tween's target, so killing the slider's tweens stops it.
template <class Slider>
tween::Tween DoValue(Slider* slider, float endValue, float duration, tween::Ease curve) {
  return tween::To([slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, endValue, duration)
      .SetEase(curve)
      .SetTarget(slider)
      .SetUpdate(false);
}

/// Tweens the shine effect's effect factor to endValue with `curve` (the animation kit's
/// changeable curve passes as its ease).
tween::Tween DOEffectFactor(ui_effects::Shine* shine, float endValue, float duration, tween::EaseFunction curve);
/// Tweens the shine effect's brightness to endValue with `curve`.
tween::Tween DOBrightness(ui_effects::Shine* shine, float endValue, float duration, tween::EaseFunction curve);
/// Tweens the transition effect's effect factor to endValue with the library's default settings.
tween::Tween DOPlay(ui_effects::Transition* transition, float endValue, float duration);

/// Joins to `s` an empty sequence whose start callback is `callback`, so the callback fires when
/// `s` reaches that position. Returns `s`.
tween::Sequence JoinCallback(tween::Sequence s, tween::TweenCallback callback);

/// Kills the group's tweens (without completing them), makes it interactable and blocking, sets
/// its alpha to 0, activates its object and fades the alpha to 1 over fadeTime.
tween::Tween Show(engine::CanvasGroup* canvasGroup, float fadeTime);
/// Kills the group's tweens, makes it neither interactable nor blocking and after `delay` fades
/// the alpha to 0 over fadeTime; then calls `callback` (when given) and deactivates the group's
/// object.
tween::Tween Hide(engine::CanvasGroup* canvasGroup, std::function<void()> callback, float fadeTime, float delay);

}  // namespace Extensions
