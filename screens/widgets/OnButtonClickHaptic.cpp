/*
 * Ties one button's click event to one haptic call chosen by hapticType.
 */
#include "screens/widgets/OnButtonClickHaptic.h"

#include "platform/haptics/Haptics.h"

namespace Helpers::UI {

void OnButtonClickHaptic::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  // The subscription lasts from Awake to OnDestroy, not from enable to disable. Without a button
  // nothing is subscribed.
  if (engine::Button* b = button.Get()) click = b->onClick.Subscribe([this] { OnClick(); });
}

void OnButtonClickHaptic::OnDestroy() { click.Reset(); }

void OnButtonClickHaptic::OnClick() const {
  switch (hapticType) {
    case HapticType::Light: haptics::Haptics::LightTap(); break;
    case HapticType::Medium: haptics::Haptics::MediumTap(); break;
    case HapticType::None: break;
  }
}

}  // namespace Helpers::UI
