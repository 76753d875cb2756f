#pragma once
// A looping sweep of a UI gradient: each pass plays the part of the gradient's direction
// (Horizontal or Vertical: verticalHorizontalSettings, Angle: angleSettings, Diagonal:
// diagonalSettings) over `animationTime` eased by `animationCurve`, then waits
// `delayBetweenLoop`; `loopCount` passes (negative: stored as 2147483647, practically endless)
// with `loopType`, after the start delay `delayTime`. The end callback runs when the loop
// completes. On the game's scaled time. Returned paused.
//
// Each part sets the swept values to their start values at once when it is built and tweens them
// to their end values; a part whose switches are all Off builds nothing (the pass only waits).
// The diagonal part tweens two working values, taken from the gradient's two-axis offset when it
// is built, and writes them back as (horizontal, vertical) on every update.
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/ui_effects/Gradient.h"
#include "ui_anim/helpers/IAnimatable.h"
#include "ui_anim/presets/ChangableCurve.h"
#include "ui_anim/presets/ChangableFloat.h"
#include "ui_anim/presets/Toggle.h"

namespace Features::SimpleAnimation {

class LoopGradientPreset {
 public:
  using Direction = ui_effects::Gradient::Direction;

  struct VerticalHorizontalSettings {
    std::string offsetLabel = "Offset";
    Toggle animateOffset = true;
    /// (start value, end value).
    engine::Vector2 fromToOffset{-1, 1};

    bool IsAnimateOffset() const { return animateOffset.IsEnable(); }
    tween::Tween CreateTween(ui_effects::Gradient* gradient, const ChangableFloat& duration,
                             const ChangableCurve& curve) const;

    template <class V>
    void Fields(V& v) {
      v("offsetLabel", offsetLabel);
      v("animateOffset", animateOffset);
      v("fromToOffset", fromToOffset);
    }
  };

  struct AngleSettings {
    std::string rotationLabel = "Rotation";
    Toggle animateRotation = true;
    engine::Vector2 fromToRotation{-180, 180};
    std::string offsetLabel = "Offset";
    Toggle animateOffset = false;
    engine::Vector2 fromToOffset{-1, 1};

    bool IsAnimateRotation() const { return animateRotation.IsEnable(); }
    bool IsAnimateOffset() const { return animateOffset.IsEnable(); }
    tween::Tween CreateTween(ui_effects::Gradient* gradient, const ChangableFloat& duration,
                             const ChangableCurve& curve) const;

    template <class V>
    void Fields(V& v) {
      v("rotationLabel", rotationLabel);
      v("animateRotation", animateRotation);
      v("fromToRotation", fromToRotation);
      v("offsetLabel", offsetLabel);
      v("animateOffset", animateOffset);
      v("fromToOffset", fromToOffset);
    }
  };

  struct DiagonalSettings {
    std::string rotationLabel = "Rotation";
    Toggle animateRotation = true;
    engine::Vector2 fromToRotation{-180, 180};
    std::string verticalOffsetLabel = "Vertical Offset";
    Toggle animateVerticalOffset = false;
    engine::Vector2 fromToVerticalOffset{-1, 1};
    std::string horizontalOffsetLabel = "Horizontal Offset";
    Toggle animateHorizontalOffset = false;
    engine::Vector2 fromToHorizontalOffset{-1, 1};

    bool IsAnimateRotation() const { return animateRotation.IsEnable(); }
    bool IsAnimateVerticalOffset() const { return animateVerticalOffset.IsEnable(); }
    bool IsAnimateHorizontalOffset() const { return animateHorizontalOffset.IsEnable(); }
    tween::Tween CreateTween(ui_effects::Gradient* gradient, const ChangableFloat& duration,
                             const ChangableCurve& curve) const;

    template <class V>
    void Fields(V& v) {
      v("rotationLabel", rotationLabel);
      v("animateRotation", animateRotation);
      v("fromToRotation", fromToRotation);
      v("verticalOffsetLabel", verticalOffsetLabel);
      v("animateVerticalOffset", animateVerticalOffset);
      v("fromToVerticalOffset", fromToVerticalOffset);
      v("horizontalOffsetLabel", horizontalOffsetLabel);
      v("animateHorizontalOffset", animateHorizontalOffset);
      v("fromToHorizontalOffset", fromToHorizontalOffset);
    }
  };

  Direction direction = Direction::Horizontal;
  int loopCount = -1;
  tween::LoopType loopType = tween::LoopType::Restart;
  VerticalHorizontalSettings verticalHorizontalSettings;
  AngleSettings angleSettings;
  DiagonalSettings diagonalSettings;
  ChangableFloat delayBetweenLoop = 0.0f;
  ChangableFloat delayTime = 0.0f;
  ChangableFloat animationTime = 0.3f;
  ChangableCurve animationCurve = tween::Ease::InOutSine;

  bool IsHorizontalOrVerticalDirection() const { return static_cast<int>(direction) < 2; }
  bool IsAndleDirection() const { return direction == Direction::Angle; }
  bool IsDiagonalDirection() const { return direction == Direction::Diagonal; }

  tween::Tween CreateTween(ui_effects::Gradient* gradient, Action onAnimationEndCallback);

  template <class V>
  void Fields(V& v) {
    v("direction", direction);
    v("loopCount", loopCount);
    v("loopType", loopType);
    v("verticalHorizontalSettings", verticalHorizontalSettings);
    v("angleSettings", angleSettings);
    v("diagonalSettings", diagonalSettings);
    v("delayBetweenLoop", delayBetweenLoop);
    v("delayTime", delayTime);
    v("animationTime", animationTime);
    v("animationCurve", animationCurve);
  }
};

}  // namespace Features::SimpleAnimation
