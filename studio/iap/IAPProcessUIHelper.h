#pragma once
// The purchase overlay: covers the screen with a status text and a spinning logo while a purchase
// or a restore is under way, then shows the result and fades out. One, instantiated from the
// template "prefabs/ui/IAPProcessUIHelper" by Initialize (a start-up step after the first scene)
// and kept across scene loads. Times are seconds of real time (the overlay also runs while the
// game is paused).
//
// ShowProcess(status): content on, the text, a fade in from alpha 0 to 1 (fadeDuration,
// fadeEase) and an endless spin of the logo by 360 degrees about its forward axis per
// rotateDuration (rotateEase), from its current angle. HideProcess(status): the text, then after
// fadeOutInitialDelay a fade from 1 to 0; at its end the spin stops and content goes off. A show
// during a fade-out kills that fade.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace Wexlor::Features::IAPs {

class IAPProcessUIHelper : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Features.IAPs.IAPProcessUIHelper";
  static constexpr const char* TemplatePath = "prefabs/ui/IAPProcessUIHelper";

  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> statusText;
  engine::Ref<engine::Image> logo;
  tween::Ease rotateEase = tween::Ease::OutBounce;
  float rotateDuration = 1;
  tween::Ease fadeEase = tween::Ease::InOutCubic;
  float fadeDuration = 0.5f;
  float fadeOutInitialDelay = 1;

  static IAPProcessUIHelper* Instance() { return instance.Get(); }
  static void Initialize();
  static void ShowProcess(const std::string& status);
  static void HideProcess(const std::string& status);

  void Awake() override;
  void OnDestroy() override;
  void ShowProcessInternal(const std::string& status);
  void HideProcessInternal(const std::string& status);

  /// The overlay is up (content active).
  bool IsShown() const;
  const std::string& Status() const;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("canvasGroup", canvasGroup);
    v("statusText", statusText);
    v("logo", logo);
    v("rotateEase", rotateEase);
    v("rotateDuration", rotateDuration);
    v("fadeEase", fadeEase);
    v("fadeDuration", fadeDuration);
    v("fadeOutInitialDelay", fadeOutInitialDelay);
  }

 private:
  tween::Tween fadeTween;
  tween::Tween rotateTween;
  static inline engine::Ref<IAPProcessUIHelper> instance;
};

}  // namespace Wexlor::Features::IAPs
