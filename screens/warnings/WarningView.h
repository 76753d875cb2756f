#pragma once
// A toast that tells the player why a button did nothing. Show(position): its content moves to
// the position, grows from nothing to its full size over showTime, and when grown asks its
// provider to hide it; Hide: after displayTime at full size it shrinks to nothing over hideTime,
// is deactivated and the provider's callback runs (which unregisters and destroys the toast).
// So a toast lives showTime + displayTime + hideTime seconds of game time.
//
// A show while the toast is shrinking (a new request once the provider's time-out has passed)
// takes the toast over: the running animation is killed without completing, so the old hide
// never ends and never destroys the re-shown toast, and the toast grows again to the full size
// taken at its first show (never from a half-shrunk toast).
#include <functional>
#include <string_view>

#include "core/ui/UIElements.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Core::UI::Warnings {

class WarningView : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  engine::Ref<engine::Transform> content;
  float displayTime = 1.5f;
  float showTime = 0.15f;
  float hideTime = 0.15f;
  tween::Ease showCurve = tween::Ease::OutBack;
  tween::Ease hideCurve = tween::Ease::InBack;
  Core::UI::Foundation::UIConfig config;

  void Show(engine::Vector3 position);
  void Hide(std::function<void()> callback);

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("displayTime", displayTime);
    v("showTime", showTime);
    v("hideTime", hideTime);
    v("showCurve", showCurve);
    v("hideCurve", hideCurve);
    v("config", config);
  }

 protected:
  /// Asks the toast's own provider to hide it (when the grow has ended).
  virtual void HideThroughProvider() = 0;
  /// Kills the running animation without completing it.
  void KillAnimation() { scaleTween.Kill(); }

  tween::Tween scaleTween;

 private:
  engine::Vector3 defaultScale;
  bool hasDefaultScale{};
};

}  // namespace Core::UI::Warnings
