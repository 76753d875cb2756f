#pragma once
// Scrolls the talent column to a row: the content's anchored y for row n is startPosition +
// stepOffset x n - offsetFromTop, kept within -999999 to 0. Scroll moves there at scrollSpeed
// units per second (game time) with the ease of scrollCurve, after killing a running scroll;
// ScrollImmediately jumps there. Disabling the component kills a running scroll.
#include <functional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/ChangableCurve.h"

namespace Core::MainMenu::Talents {

class TalentsAutoScroll : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.Talents.TalentsAutoScroll";

  engine::Ref<engine::ScrollRect> scrollRect;
  float offsetFromTop = 1000;
  float scrollSpeed = 5000;
  Features::SimpleAnimation::ChangableCurve scrollCurve;
  float stepOffset = -490;
  float startPosition = -2200;

  /// The content's anchored y for row position n.
  float TargetY(int n) const;
  void Scroll(int index, std::function<void()> callback = {});
  void ScrollImmediately(int index);
  void AnimatedScroll(float targetY, std::function<void()> callback = {});
  void ResetScrollPosition();
  float GetMaxScrollPosition() const;
  bool IsScrolling() const { return scrollTween.IsActive(); }
  /// The content's anchored y now.
  float ContentY() const;

  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("scrollRect", scrollRect);
    v("offsetFromTop", offsetFromTop);
    v("scrollSpeed", scrollSpeed);
    v("scrollCurve", scrollCurve);
    v("stepOffset", stepOffset);
    v("startPosition", startPosition);
  }

 private:
  void SetY(float y);
  tween::Tween scrollTween;
};

}  // namespace Core::MainMenu::Talents
