/*
 * Builds tweens for counters, shine and transition effects and canvas-group fades. Getter and
 * setter lambdas read and write the animated value, and SetTarget ties most tweens to their
 * object. Show and Hide depend on that tie: each first kills whatever still runs on the group, so
 * the two fades never compete for its alpha.
 */
#include "core/extensions/TweenExtensions.h"

#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/ui_effects/Shine.h"
#include "platform/ui_effects/Transition.h"

namespace Extensions {

tween::Tween DoValue(int startValue, int endValue, float duration, std::function<void(int)> onUpdate) {
  // The counter lives on the heap, shared by the getter, setter and update callback, because the
  // tween runs on after this function has returned.
  auto value = std::make_shared<int>(startValue);
  return tween::To([value] { return *value; }, [value](int v) { *value = v; }, endValue, duration)
      .SetEase(tween::Ease::Linear)
      .SetUpdate(false)
      .OnUpdate([value, onUpdate = std::move(onUpdate)] {
        if (onUpdate) onUpdate(*value);
      });
}

tween::Tween DOEffectFactor(ui_effects::Shine* shine, float endValue, float duration, tween::EaseFunction curve) {
  return tween::To([shine] { return shine->effectFactor; }, [shine](float v) { shine->effectFactor = v; }, endValue,
                   duration)
      .SetEase(std::move(curve))
      .SetTarget(shine)
      .SetUpdate(false);
}

tween::Tween DOBrightness(ui_effects::Shine* shine, float endValue, float duration, tween::EaseFunction curve) {
  return tween::To([shine] { return shine->brightness; }, [shine](float v) { shine->brightness = v; }, endValue,
                   duration)
      .SetEase(std::move(curve))
      .SetTarget(shine)
      .SetUpdate(false);
}

tween::Tween DOPlay(ui_effects::Transition* transition, float endValue, float duration) {
  return tween::To([transition] { return transition->effectFactor; },
                   [transition](float v) { transition->effectFactor = v; }, endValue, duration)
      .SetTarget(transition);
}

tween::Sequence JoinCallback(tween::Sequence s, tween::TweenCallback callback) {
  // The empty sequence serves only as a carrier for the start callback.
  s.Join(tween::Sequence::Create().OnStart(std::move(callback)));
  return s;
}

tween::Tween Show(engine::CanvasGroup* canvasGroup, float fadeTime) {
  // Killing without completing also drops the completion step of a Hide still under way, which
  // would otherwise deactivate the group after it was shown again.
  tween::Kill(canvasGroup, false);
  canvasGroup->interactable = true;
  canvasGroup->blocksRaycasts = true;
  // Alpha is cleared before the object is activated, so the group does not appear at its old
  // opacity ahead of the fade.
  canvasGroup->alpha = 0;
  canvasGroup->gameObject()->SetActive(true);
  return tween::To([canvasGroup] { return canvasGroup->alpha; }, [canvasGroup](float a) { canvasGroup->alpha = a; },
                   1.0f, fadeTime)
      .SetTarget(canvasGroup)
      .SetUpdate(false);
}

tween::Tween Hide(engine::CanvasGroup* canvasGroup, std::function<void()> callback, float fadeTime, float delay) {
  tween::Kill(canvasGroup, false);
  // Input is cut off at once, before the delay and the fade, so a group on its way out takes no
  // more clicks.
  canvasGroup->interactable = false;
  canvasGroup->blocksRaycasts = false;
  // The completion step uses this reference to notice a group destroyed in the meantime, including
  // by the callback itself.
  engine::Ref<engine::CanvasGroup> group(canvasGroup);
  return tween::To([canvasGroup] { return canvasGroup->alpha; }, [canvasGroup](float a) { canvasGroup->alpha = a; },
                   0.0f, fadeTime)
      .SetDelay(delay)
      .SetTarget(canvasGroup)
      .SetUpdate(false)
      .OnComplete([group, callback = std::move(callback)] {
        // The callback runs while the object is still active; deactivation comes last.
        if (callback) callback();
        if (group) group->gameObject()->SetActive(false);
      });
}

}  // namespace Extensions
