/*
 * Listens to the button only while enabled and holds at most one punch tween.
 */
#include "screens/widgets/OnButtonClickShake.h"

namespace Helpers::UI {

void OnButtonClickShake::Awake() {
  if (!button) button = GetComponent<engine::Button>();
}

void OnButtonClickShake::OnEnable() {
  if (engine::Button* b = button.Get()) click = b->onClick.Subscribe([this] { OnClick(); });
}

void OnButtonClickShake::OnDisable() {
  shakeTween.Kill(true);
  click.Reset();
}

void OnButtonClickShake::OnClick() {
  // Completed before the next tween is made, so that one starts from the rest pose.
  shakeTween.Kill(true);
  shakeTween = shakePreset.CreateTween(transform(), {});
}

}  // namespace Helpers::UI
