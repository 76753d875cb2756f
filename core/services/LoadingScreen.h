#pragma once
// The full-screen cover of the boot scene: a progress bar while a level loads, then a fade-out.
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"

namespace Core::Infrastructure {

class LoadingScreen : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Infrastructure.LoadingScreen";
  /// Delay before the fade-out starts, in seconds.
  static constexpr float hideDelay = 0.5f;

  /// The group holding the whole screen (alpha, input blocking and interactivity together).
  engine::Ref<engine::CanvasGroup> content;
  /// The image whose fill shows progress.
  engine::Ref<engine::Image> progressBar;
  /// Length of the fade-out, in seconds.
  float fadeTime = 0.5f;
  /// Raised when the screen has been switched off.
  engine::Event<> OnComplete;

  /// The bar at 0 and the screen fully opaque and blocking input (a fade in progress is stopped).
  void Show();
  /// The bar at `loadProgress`.
  void UpdateProgress(float loadProgress);
  /// Fades the screen out after a short delay, counted in real time so that it also ends while
  /// the game is paused; then switches it off and raises OnComplete.
  void Hide();
  /// The bar back at 0 (which shows as the bar's 15 % floor).
  void ResetProgressBar();

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("progressBar", progressBar);
    v("fadeTime", fadeTime);
  }

 private:
  /// The fill is the value clamped to 0..1 and mapped onto 0.15..1.
  void SetProgressBarValue(float value);
  void EnableCanvasGroup();
  void DisableCanvasGroup();

  tween::Tweener<float> fade;
};

}  // namespace Core::Infrastructure
