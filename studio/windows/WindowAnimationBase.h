#pragma once
// The show and hide choreography of the promotion and invite windows, all on unscaled time so
// that it plays while the game is frozen. Show: the start callback, then after a short real-time
// delay the background and content fade in (0.1 s), the panel pops from 1.1 to 1 (0.3 s), header
// and bottom slide in from 100 units above and below (0.3 s) and the body items pop one after
// another (0.05 s apart: to 1.1 times their scale in 0.2 s, back in 0.1 s). Hide: background and
// content fade out (0.1 s) and stop catching the pointer, then the end callback. The reward badge
// fades and stretches vertically between two values. The two windows differ in their delays and
// in whether the faded-out groups are deactivated; each twin sets them.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

namespace Wexlor::HalvoraExternals {

class WindowAnimationBase : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::CanvasGroup> background;
  engine::Ref<engine::RectTransform> header;
  engine::Ref<engine::RectTransform> bottom;
  engine::Ref<engine::RectTransform> panel;
  /// Popped in list order.
  std::vector<engine::Ref<engine::Transform>> bodyItems;
  engine::Ref<engine::CanvasGroup> rewardHolder;

  /// `onStart` at once; the animations after the twin's show delay; `onComplete` when the
  /// content has faded in. A hide still fading out is ended first (its end does not run).
  void Show(Action onStart, Action onComplete);
  /// `onStart` at once, then the content fades out and `onComplete` runs; the pop of the last
  /// body item is killed.
  void Hide(Action onStart, Action onComplete);
  /// The badge's alpha and vertical scale go from `from` (set at once) to `to` over `duration`
  /// seconds (OutBack), after the twin's badge delay.
  void AnimateRewardPanel(float from, float to, float duration);

  void ShowContent(Action onComplete);
  void HideContent(Action onComplete);
  void AnimatePanel();
  void AnimateHeader();
  void AnimateBottom();
  void AnimateItems();

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("background", background);
    v("header", header);
    v("bottom", bottom);
    v("panel", panel);
    v("bodyItems", bodyItems);
    v("rewardHolder", rewardHolder);
  }

 protected:
  struct Timing {
    /// Real seconds between Show's start callback and the animations.
    float showDelay;
    /// Real seconds before the badge animation starts.
    float rewardPanelDelay;
    /// Whether a faded-out background and content are also deactivated.
    bool deactivateOnHide;
  };
  explicit WindowAnimationBase(Timing timing) : timing(timing) {}

 private:
  void SlideIn(engine::RectTransform* rect, float fromAbove);

  Timing timing;
  /// The pop of the last body item.
  tween::Sequence scaleTween;
};

}  // namespace Wexlor::HalvoraExternals
